<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistents</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane asistents</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane asistents</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Velciet saīsni šeit, lai pievienotu to izlasei.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuāla sinhronizācija</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Notiek savienojuma izveide ar tīklu, lūdzu, uzgaidiet.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Faila nosaukums ir pārāk garš, to nevar ievilkt.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>No viedās sistēmas saņemta tukša komanda.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Neizdevās palaist %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Šis vienums jau ir sarakstā.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formāts netiek atbalstīts. Var pievienot tikai .exe failus un mapes.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formāts netiek atbalstīts. Var pievienot tikai .exe failus un mapes.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Neizdevās izdzēst lietotni un sinhronizēt ar viedo sistēmu.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Izlasē var būt ne vairāk kā %1 vienumu. Vispirms noņemiet vienu.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Seriālo portu uz displeju nevar izmantot (%1). Tas tiek mēģināts atkārtoti ik pēc 10 sekundēm.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Izlases failu %1 nevar nolasīt. Tas tiek saglabāts nemainīts un līdz nākamajai palaišanai netiks pārrakstīts.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Izlasi neizdevās saglabāt (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Savienots ar displeju (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Seriālais ports %1 uz displeju nav pieejams</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Gaida displeja atbildi portā %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Meklē displeju…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistents</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistents</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane asistents</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versija </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Visas tiesības aizsargātas.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Augšupielāde</translation>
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
