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
</TS>
