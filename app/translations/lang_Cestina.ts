<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>  Přetáhněte sem zástupce a přidejte jej do oblíbených.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ruční synchronizace</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Připojování k síti, chvíli počkejte.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Název souboru je příliš dlouhý, nelze jej přetáhnout.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Z chytrého systému byl přijat prázdný příkaz.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Spuštění %1 se nezdařilo</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Položka již je v seznamu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formát není podporován. Přidat lze pouze soubory .exe a složky.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formát není podporován. Přidat lze pouze soubory .exe a složky.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Odstranění aplikace a synchronizace s chytrým systémem se nezdařily.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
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
        <translation>Ukončit</translation>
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
        <translation>Verze </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Všechna práva vyhrazena.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Nahrávání</translation>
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
