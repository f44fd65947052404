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
</TS>
