<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane'i assistent</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane'i assistent</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Lemmikutesse lisamiseks lohistage otsetee siia.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sünkrooni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Käsitsi sünkroonimine</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Võrguga ühendamine, palun oodake hetk.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Failinimi on liiga pikk, seda ei saa lohistada.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Nutisüsteemilt saadi tühi käsk.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>%1 käivitamine ebaõnnestus</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>See üksus on juba loendis.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Vormingut ei toetata. Lisada saab ainult .exe-faile ja kaustu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Vormingut ei toetata. Lisada saab ainult .exe-faile ja kaustu.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Rakenduse kustutamine ja nutisüsteemiga sünkroonimine ebaõnnestus.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Välju</translation>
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
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane'i assistent</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versioon </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Kõik õigused kaitstud.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Üleslaadimine</translation>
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
