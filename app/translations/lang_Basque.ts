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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Zerrendak gehienez %1 gogoko izan ditzake. Kendu bat lehenik.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Ezin da pantailarako serieko ataka erabili (%1). 10 segundoz behin saiatzen da berriro.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Ezin da %1 gogokoen fitxategia irakurri. Dagoen bezala gordetzen da, eta ez da gainidatziko hurrengo abiaraztera arte.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Ezin izan dira gogokoak gorde (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Pantailara konektatuta (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Pantailarako %1 serieko ataka ez dago erabilgarri</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Pantailaren erantzunaren zain %1 atakan</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Pantaila bilatzen…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
