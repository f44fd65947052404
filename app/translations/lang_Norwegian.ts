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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Listen kan inneholde høyst %1 favoritter. Fjern én først.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Serieporten til skjermen kan ikke brukes (%1). Det prøves igjen hvert 10. sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Favorittfilen %1 kan ikke leses. Den beholdes som den er, og overskrives ikke før neste oppstart.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favorittene kunne ikke lagres (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Koblet til skjermen (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Serieporten %1 til skjermen er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Venter på svar fra skjermen på %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Leter etter skjermen…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
