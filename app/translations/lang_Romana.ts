<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistent Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Asistent Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Asistent Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Trageți comanda rapidă aici pentru a o adăuga la favorite.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Sincronizare manuală</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Se conectează la rețea, așteptați un moment.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Numele fișierului este prea lung, nu poate fi tras.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>S-a primit o comandă goală de la sistemul inteligent.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Executarea %1 a eșuat</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Elementul este deja în listă.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format neacceptat. Puteți adăuga doar fișiere .exe și foldere.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format neacceptat. Puteți adăuga doar fișiere .exe și foldere.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Ștergerea aplicației și sincronizarea cu sistemul inteligent au eșuat.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Lista poate conține cel mult %1 favorite. Eliminați mai întâi unul.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Portul serial către ecran nu poate fi folosit (%1). Se încearcă din nou la fiecare 10 secunde.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Fișierul de favorite %1 nu poate fi citit. Este păstrat așa cum este și nu va fi suprascris până la următoarea pornire.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favoritele nu au putut fi salvate (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Conectat la ecran (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Portul serial %1 către ecran nu este disponibil</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Se așteaptă răspunsul ecranului pe %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Se caută ecranul…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistent Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistent Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Asistent Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versiunea </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Toate drepturile rezervate.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
