<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistentas</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane asistentas</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane asistentas</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Norėdami pridėti prie mėgstamiausių, nuvilkite nuorodą čia.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinchronizuoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Rankinis sinchronizavimas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Jungiamasi prie tinklo, palaukite.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Failo pavadinimas per ilgas, jo negalima nuvilkti.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Iš išmaniosios sistemos gauta tuščia komanda.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Nepavyko paleisti %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Šis elementas jau yra sąraše.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formatas nepalaikomas. Galite pridėti tik .exe failus ir aplankus.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formatas nepalaikomas. Galite pridėti tik .exe failus ir aplankus.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Nepavyko ištrinti programos ir sinchronizuoti su išmaniąja sistema.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Sąraše gali būti ne daugiau kaip %1 mėgstamiausių. Pirmiausia pašalinkite vieną.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Nepavyksta naudoti nuosekliojo prievado į ekraną (%1). Bandoma iš naujo kas 10 sekundžių.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Nepavyksta perskaityti mėgstamiausių failo %1. Jis paliekamas nepakeistas ir nebus perrašytas iki kito paleidimo.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Nepavyko įrašyti mėgstamiausių (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Prisijungta prie ekrano (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Nuoseklusis prievadas %1 į ekraną nepasiekiamas</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Laukiama ekrano atsakymo per %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Ieškoma ekrano…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistentas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane asistentas</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane asistentas</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versija </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Visos teisės saugomos.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Įkėlimas</translation>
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
