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
</TS>
