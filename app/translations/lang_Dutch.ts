<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>  Sleep de snelkoppeling hierheen om deze aan favorieten toe te voegen.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Handmatig synchroniseren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Verbinding met het netwerk maken, even geduld.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>De bestandsnaam is te lang en kan niet worden gesleept.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Lege opdracht ontvangen van het smart-systeem.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Uitvoeren van %1 mislukt</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Het item staat al in de lijst.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Indeling niet ondersteund. U kunt alleen .exe-bestanden en mappen toevoegen.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Indeling niet ondersteund. U kunt alleen .exe-bestanden en mappen toevoegen.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Verwijderen van de app en synchroniseren met het smart-systeem mislukt.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>De lijst bevat maximaal %1 favorieten. Verwijder er eerst een.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>De seriële poort naar het scherm kan niet worden gebruikt (%1). Elke 10 seconden wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Het favorietenbestand %1 kan niet worden gelezen. Het blijft ongewijzigd en wordt tot de volgende start niet overschreven.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>De favorieten konden niet worden opgeslagen (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Verbonden met het scherm (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>De seriële poort %1 naar het scherm is niet beschikbaar</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Wachten op het antwoord van het scherm op %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Scherm wordt gezocht…</translation>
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
        <translation>Afsluiten</translation>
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
        <translation>Versie </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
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
