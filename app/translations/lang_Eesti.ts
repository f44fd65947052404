<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane'i assistent</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane'i assistent</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Lemmikutesse lisamiseks lohistage otsetee siia.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sünkrooni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Käsitsi sünkroonimine</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Võrguga ühendamine, palun oodake hetk.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Failinimi on liiga pikk, seda ei saa lohistada.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Nutisüsteemilt saadi tühi käsk.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>%1 käivitamine ebaõnnestus</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>See üksus on juba loendis.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Vormingut ei toetata. Lisada saab ainult .exe-faile ja kaustu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Vormingut ei toetata. Lisada saab ainult .exe-faile ja kaustu.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Rakenduse kustutamine ja nutisüsteemiga sünkroonimine ebaõnnestus.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Loendis saab olla kõige rohkem %1 lemmikut. Eemaldage kõigepealt üks.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Ekraani jadaporti ei saa kasutada (%1). Uuesti proovitakse iga 10 sekundi järel.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Lemmikute faili %1 ei saa lugeda. See jäetakse muutmata ja seda ei kirjutata üle enne järgmist käivitamist.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Lemmikuid ei õnnestunud salvestada (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Ühendatud ekraaniga (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Ekraani jadaport %1 pole saadaval</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Ootan ekraani vastust pordis %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Ekraani otsimine…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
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
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versioon </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Kõik õigused kaitstud.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Üleslaadimine</translation>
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
