<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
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
        <translation>  Presuňte sem odkaz a pridajte ho medzi obľúbené.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ručná synchronizácia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Pripája sa k sieti, chvíľu počkajte.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Názov súboru je príliš dlhý, nemožno ho presunúť.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Z inteligentného systému bol prijatý prázdny príkaz.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Spustenie %1 zlyhalo</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Položka už je v zozname.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formát nie je podporovaný. Pridať možno iba súbory .exe a priečinky.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formát nie je podporovaný. Pridať možno iba súbory .exe a priečinky.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Odstránenie aplikácie a synchronizácia s inteligentným systémom zlyhali.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Zoznam môže obsahovať najviac %1 obľúbených položiek. Najprv jednu odstráňte.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Sériový port k displeju nemožno použiť (%1). Ďalší pokus sa uskutoční každých 10 sekúnd.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Súbor obľúbených položiek %1 nemožno prečítať. Ponechá sa bez zmeny a do ďalšieho spustenia sa neprepíše.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Obľúbené položky sa nepodarilo uložiť (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Pripojené k displeju (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Sériový port %1 k displeju nie je k dispozícii</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Čaká sa na odpoveď displeja na %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Hľadá sa displej…</translation>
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
        <translation>Ukončiť</translation>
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
        <translation>Verzia </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Všetky práva vyhradené.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Odovzdávanie</translation>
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
