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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>У списку може бути щонайбільше %1 обраних. Спочатку видаліть один.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Не вдається використати послідовний порт до дисплея (%1). Повторна спроба кожні 10 секунд.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Не вдається прочитати файл обраного %1. Його збережено без змін, і до наступного запуску він не буде перезаписаний.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Не вдалося зберегти обране (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Під’єднано до дисплея (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Послідовний порт %1 до дисплея недоступний</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Очікування відповіді дисплея на %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Пошук дисплея…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
