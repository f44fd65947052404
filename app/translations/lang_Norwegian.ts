<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane-assistent</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane-assistent</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane-assistent</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Dra snarveien hit for å legge den til i favoritter.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuell synkronisering</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Kobler til nettverket, vent litt.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Filnavnet er for langt og kan ikke dras inn.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Mottok en tom kommando fra smartsystemet.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Kunne ikke kjøre %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Elementet er allerede i listen.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formatet støttes ikke. Du kan bare legge til .exe-filer og mapper.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formatet støttes ikke. Du kan bare legge til .exe-filer og mapper.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Kunne ikke slette appen og synkronisere med smartsystemet.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane-assistent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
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
        <translation>Corvane-assistent</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane-assistent</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versjon </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Med enerett.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Opplasting</translation>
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
