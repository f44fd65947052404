<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane pomoćnik</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane pomoćnik</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane pomoćnik</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Povucite prečac ovamo kako biste ga dodali u favorite.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinkroniziraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ručna sinkronizacija</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Povezivanje s mrežom, pričekajte trenutak.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Naziv datoteke je predug, ne može se povući.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Primljena je prazna naredba od pametnog sustava.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Pokretanje %1 nije uspjelo</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Stavka je već na popisu.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format nije podržan. Možete dodati samo .exe datoteke i mape.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format nije podržan. Možete dodati samo .exe datoteke i mape.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Brisanje aplikacije i sinkronizacija s pametnim sustavom nisu uspjeli.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Popis može sadržavati najviše %1 favorita. Najprije uklonite jedan.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Serijski priključak prema zaslonu ne može se koristiti (%1). Ponovno se pokušava svakih 10 sekundi.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Datoteka favorita %1 ne može se pročitati. Ostaje nepromijenjena i neće se prebrisati do sljedećeg pokretanja.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Favoriti se nisu mogli spremiti (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Povezano sa zaslonom (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Serijski priključak %1 prema zaslonu nije dostupan</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Čeka se odgovor zaslona na %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Traženje zaslona…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane pomoćnik</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane pomoćnik</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane pomoćnik</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Verzija </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Sva prava pridržana.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Prijenos</translation>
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
