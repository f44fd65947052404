<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <translation>  Dra genvägen hit för att lägga till den bland favoriterna.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuell synkronisering</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Ansluter till nätverket, vänta ett ögonblick.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Filnamnet är för långt och kan inte dras hit.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Tomt kommando mottaget från det smarta systemet.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Det gick inte att köra %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Objektet finns redan i listan.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formatet stöds inte. Du kan bara lägga till .exe-filer och mappar.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formatet stöds inte. Du kan bara lägga till .exe-filer och mappar.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Det gick inte att ta bort appen och synkronisera med det smarta systemet.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Listan rymmer högst %1 favoriter. Ta bort en först.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Serieporten till skärmen kan inte användas (%1). Ett nytt försök görs var 10:e sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Favoritfilen %1 kan inte läsas. Den behålls som den är och skrivs inte över förrän vid nästa start.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favoriterna kunde inte sparas (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Ansluten till skärmen (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Serieporten %1 till skärmen är inte tillgänglig</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Väntar på skärmens svar på %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Söker efter skärmen…</translation>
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
        <translation>Avsluta</translation>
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
        <translation>Copyright (C) Corvane. Med ensamrätt.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Överföring</translation>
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
