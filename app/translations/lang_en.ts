<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane  Assistant</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane  Assistant</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane  Assistant</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Drag the shortcut here to add favorite.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manual sync</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Network connecting,Please wait a minute.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>The file name is too long to drag in .</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Receive empty commands from smart system . </translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Excute %1 failed</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>The item is already in the list .</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format not supported. You can add .exe and .lnk files only . </translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format not supported. You can add .exe and .lnk files only . </translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Delete app and sync with smart system failed .</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>The list holds at most %1 favourites. Remove one first.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>The favourites could not be saved (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Connected to the display (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>The serial port %1 to the display is not available</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Waiting for the display's answer on %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Looking for the display…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane  Assistant</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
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
        <translation>Corvane  Assistant</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane  Assistant</translation>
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
        <translation>Copyright (C) Corvane. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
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
