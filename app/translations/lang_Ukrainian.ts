<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помічник Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Помічник Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Помічник Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Перетягніть ярлик сюди, щоб додати його до обраного.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронізувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Ручна синхронізація</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Підключення до мережі, зачекайте хвилинку.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Задовга назва файлу, перетягування неможливе.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Отримано порожню команду від смарт-системи.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Не вдалося запустити %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Цей елемент уже є у списку.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Формат не підтримується. Можна додавати лише файли .exe та теки.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Формат не підтримується. Можна додавати лише файли .exe та теки.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Не вдалося видалити застосунок і синхронізувати зі смарт-системою.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помічник Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Помічник Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Помічник Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Версія </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Усі права захищено.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Вивантаження</translation>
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
