<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asszisztens</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane asszisztens</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane asszisztens</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  A kedvencekhez adáshoz húzza ide a parancsikont.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Kézi szinkronizálás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Csatlakozás a hálózathoz, kérjük, várjon egy kicsit.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>A fájlnév túl hosszú, nem húzható be.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Üres parancs érkezett az okosrendszertől.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>%1 futtatása sikertelen</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Az elem már szerepel a listában.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>A formátum nem támogatott. Csak .exe fájlokat és mappákat adhat hozzá.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>A formátum nem támogatott. Csak .exe fájlokat és mappákat adhat hozzá.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Az alkalmazás törlése és az okosrendszerrel való szinkronizálás sikertelen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>A lista legfeljebb %1 kedvencet tartalmazhat. Előbb töröljön egyet.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>A kijelzőhöz vezető soros port nem használható (%1). A program 10 másodpercenként újra megpróbálja.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>A(z) %1 kedvencfájl nem olvasható. Változatlanul megmarad, és a következő indításig nem lesz felülírva.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>A kedvenceket nem sikerült menteni (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Csatlakozva a kijelzőhöz (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>A kijelzőhöz vezető %1 soros port nem érhető el</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Várakozás a kijelző válaszára ezen: %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>A kijelző keresése…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asszisztens</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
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
        <translation>Corvane asszisztens</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane asszisztens</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Verzió </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Minden jog fenntartva.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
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
