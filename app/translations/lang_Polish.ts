<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asystent Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Asystent Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Asystent Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Przeciągnij tutaj skrót, aby dodać go do ulubionych.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Synchronizacja ręczna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Łączenie z siecią, proszę chwilę poczekać.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Nazwa pliku jest za długa, nie można go przeciągnąć.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Odebrano puste polecenie z systemu smart.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Nie udało się uruchomić %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Ten element jest już na liście.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Nieobsługiwany format. Można dodawać tylko pliki .exe i foldery.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Nieobsługiwany format. Można dodawać tylko pliki .exe i foldery.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Nie udało się usunąć aplikacji i zsynchronizować z systemem smart.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Lista może zawierać najwyżej %1 ulubionych. Najpierw usuń jeden.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Nie można użyć portu szeregowego do ekranu (%1). Kolejna próba nastąpi co 10 sekund.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Nie można odczytać pliku ulubionych %1. Pozostaje bez zmian i nie zostanie nadpisany do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Nie udało się zapisać ulubionych (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Połączono z ekranem (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Port szeregowy %1 do ekranu jest niedostępny</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Oczekiwanie na odpowiedź ekranu na %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Wyszukiwanie ekranu…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asystent Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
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
        <translation>Asystent Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Asystent Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Przesyłanie</translation>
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
