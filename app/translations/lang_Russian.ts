<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помощник Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Помощник Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Помощник Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Перетащите ярлык сюда, чтобы добавить его в избранное.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ручная синхронизация</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Подключение к сети, подождите немного.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Слишком длинное имя файла, перетаскивание невозможно.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Получена пустая команда от смарт-системы.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Не удалось запустить %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Этот элемент уже есть в списке.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Формат не поддерживается. Можно добавлять только файлы .exe и папки.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Формат не поддерживается. Можно добавлять только файлы .exe и папки.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Не удалось удалить приложение и синхронизировать со смарт-системой.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>В списке может быть не более %1 избранных. Сначала удалите один.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Не удаётся использовать последовательный порт к дисплею (%1). Повторная попытка каждые 10 секунд.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Не удаётся прочитать файл избранного %1. Он сохраняется без изменений и не будет перезаписан до следующего запуска.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Не удалось сохранить избранное (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Подключено к дисплею (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Последовательный порт %1 к дисплею недоступен</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Ожидание ответа дисплея на %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Поиск дисплея…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помощник Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помощник Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Помощник Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Загрузка</translation>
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
