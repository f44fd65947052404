<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Асистент Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Асистент Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Асистент Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Плъзнете прекия път тук, за да го добавите към любими.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизиране</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ръчно синхронизиране</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Свързване с мрежата, моля, изчакайте малко.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Името на файла е твърде дълго и не може да бъде плъзнато.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Получена е празна команда от смарт системата.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Неуспешно изпълнение на %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Елементът вече е в списъка.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Форматът не се поддържа. Можете да добавяте само .exe файлове и папки.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Форматът не се поддържа. Можете да добавяте само .exe файлове и папки.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Неуспешно изтриване на приложението и синхронизиране със смарт системата.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Асистент Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изход</translation>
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
        <translation>Асистент Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Асистент Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Всички права запазени.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Качване</translation>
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
