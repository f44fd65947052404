<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane laguntzailea</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane laguntzailea</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane laguntzailea</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Arrastatu lasterbidea hona gogokoetara gehitzeko.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinkronizatu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Eskuzko sinkronizazioa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Sarera konektatzen, itxaron une bat.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Fitxategi-izena luzeegia da, ezin da arrastatu.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Agindu huts bat jaso da sistema adimendunetik.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Ezin izan da %1 exekutatu</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Elementua dagoeneko zerrendan dago.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formatua ez da onartzen. .exe fitxategiak eta karpetak soilik gehi ditzakezu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formatua ez da onartzen. .exe fitxategiak eta karpetak soilik gehi ditzakezu.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Ezin izan da aplikazioa ezabatu eta sistema adimendunarekin sinkronizatu.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Honi buruz</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane laguntzailea</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane laguntzailea</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane laguntzailea</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Bertsioa </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Eskubide guztiak erreserbatuta.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Igoera</translation>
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
