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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Списъкът побира най-много %1 любими. Първо премахнете един.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Серийният порт към дисплея не може да се използва (%1). Опитва се отново на всеки 10 секунди.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Файлът с любими %1 не може да бъде прочетен. Запазва се както е и няма да бъде презаписан до следващото стартиране.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Любимите не можаха да бъдат запазени (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Свързано с дисплея (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Серийният порт %1 към дисплея не е наличен</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Изчакване на отговор от дисплея на %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Търсене на дисплея…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
