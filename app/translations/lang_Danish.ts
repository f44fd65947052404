<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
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
        <translation>  Træk genvejen hertil for at tilføje den til favoritter.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkroniser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuel synkronisering</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Opretter forbindelse til netværket, vent et øjeblik.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Filnavnet er for langt og kan ikke trækkes ind.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Modtog en tom kommando fra smart-systemet.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Kunne ikke køre %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Elementet er allerede på listen.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formatet understøttes ikke. Du kan kun tilføje .exe-filer og mapper.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formatet understøttes ikke. Du kan kun tilføje .exe-filer og mapper.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Sletning af appen og synkronisering med smart-systemet mislykkedes.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Listen kan højst indeholde %1 favoritter. Fjern først én.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Den serielle port til skærmen kan ikke bruges (%1). Den forsøges igen hvert 10. sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Favoritfilen %1 kan ikke læses. Den bevares, som den er, og overskrives ikke før næste start.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favoritterne kunne ikke gemmes (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Forbundet til skærmen (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Den serielle port %1 til skærmen er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Venter på skærmens svar på %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Søger efter skærmen…</translation>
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
        <translation>Afslut</translation>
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
        <translation>Version </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Alle rettigheder forbeholdes.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Overførsel</translation>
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
