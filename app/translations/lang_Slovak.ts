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
</TS>
