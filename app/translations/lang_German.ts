<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane Assistent</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane Assistent</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane Assistent</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Ziehen Sie die Verknüpfung hierher, um sie zu den Favoriten hinzuzufügen.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuell synchronisieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Netzwerkverbindung wird hergestellt, bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Der Dateiname ist zu lang und kann nicht hineingezogen werden.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Leerer Befehl vom Smart-System empfangen.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>%1 konnte nicht ausgeführt werden</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Das Element ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format nicht unterstützt. Sie können nur .exe-Dateien und Ordner hinzufügen.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format nicht unterstützt. Sie können nur .exe-Dateien und Ordner hinzufügen.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Löschen der App und Synchronisieren mit dem Smart-System fehlgeschlagen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Die Liste fasst höchstens %1 Favoriten. Entfernen Sie zuerst einen.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Die serielle Schnittstelle zum Display kann nicht verwendet werden (%1). Sie wird alle 10 Sekunden erneut versucht.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Die Favoritendatei %1 kann nicht gelesen werden. Sie bleibt unverändert und wird bis zum nächsten Start nicht überschrieben.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Die Favoriten konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Mit dem Display verbunden (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Die serielle Schnittstelle %1 zum Display ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Warten auf die Antwort des Displays an %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Display wird gesucht…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane Assistent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Corvane Assistent</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane Assistent</translation>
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
        <translation>Copyright (C) Corvane. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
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
