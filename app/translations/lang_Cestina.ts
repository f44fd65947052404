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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Seznam pojme nejvýše %1 oblíbených položek. Nejprve jednu odeberte.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Sériový port k displeji nelze použít (%1). Další pokus proběhne každých 10 sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Soubor oblíbených položek %1 nelze přečíst. Zůstane beze změny a až do dalšího spuštění nebude přepsán.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Oblíbené položky se nepodařilo uložit (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Připojeno k displeji (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Sériový port %1 k displeji není k dispozici</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Čekání na odpověď displeje na %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Hledání displeje…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
