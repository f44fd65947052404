<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane-avustaja</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane-avustaja</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane-avustaja</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Vedä pikakuvake tähän lisätäksesi sen suosikkeihin.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronoi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Manuaalinen synkronointi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Yhdistetään verkkoon, odota hetki.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Tiedoston nimi on liian pitkä, sitä ei voi vetää.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Älyjärjestelmältä vastaanotettiin tyhjä komento.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Kohteen %1 suorittaminen epäonnistui</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Kohde on jo luettelossa.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Muotoa ei tueta. Voit lisätä vain .exe-tiedostoja ja kansioita.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Muotoa ei tueta. Voit lisätä vain .exe-tiedostoja ja kansioita.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Sovelluksen poistaminen ja synkronointi älyjärjestelmän kanssa epäonnistui.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Luettelossa voi olla enintään %1 suosikkia. Poista ensin yksi.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Sarjaporttia näyttöön ei voi käyttää (%1). Sitä yritetään uudelleen 10 sekunnin välein.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Suosikkitiedostoa %1 ei voi lukea. Se säilytetään sellaisenaan, eikä sen päälle tallenneta ennen seuraavaa käynnistystä.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Suosikkeja ei voitu tallentaa (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Yhdistetty näyttöön (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Sarjaportti %1 näyttöön ei ole käytettävissä</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Odotetaan näytön vastausta portissa %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Etsitään näyttöä…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane-avustaja</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lopeta</translation>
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
        <translation>Corvane-avustaja</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane-avustaja</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versio </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Kaikki oikeudet pidätetään.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Lähetys</translation>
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
