<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Pomočnik Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Pomočnik Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Pomočnik Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Povlecite bližnjico sem, da jo dodate med priljubljene.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ročna sinhronizacija</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Povezovanje z omrežjem, počakajte trenutek.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Ime datoteke je predolgo, ni je mogoče povleči.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Od pametnega sistema je bil prejet prazen ukaz.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Zagon %1 ni uspel</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Element je že na seznamu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Oblika ni podprta. Dodate lahko le datoteke .exe in mape.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Oblika ni podprta. Dodate lahko le datoteke .exe in mape.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Brisanje aplikacije in sinhronizacija s pametnim sistemom nista uspela.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Seznam lahko vsebuje največ %1 priljubljenih. Najprej odstranite enega.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Serijskih vrat do zaslona ni mogoče uporabiti (%1). Poskus se ponovi vsakih 10 sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Datoteke s priljubljenimi %1 ni mogoče prebrati. Ostane nespremenjena in do naslednjega zagona ne bo prepisana.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Priljubljenih ni bilo mogoče shraniti (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Povezano z zaslonom (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Serijska vrata %1 do zaslona niso na voljo</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Čakanje na odgovor zaslona na %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Iskanje zaslona…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Pomočnik Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Pomočnik Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Pomočnik Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Različica </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Vse pravice pridržane.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Nalaganje</translation>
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
