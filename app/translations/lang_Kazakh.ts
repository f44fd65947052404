<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane көмекшісі</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Corvane көмекшісі</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Corvane көмекшісі</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Таңдаулыларға қосу үшін жарлықты осында сүйреңіз.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхрондау</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Жою</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Қолмен синхрондау</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Шығу</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Желіге қосылуда, сәл күтіңіз.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Файл атауы тым ұзын, оны сүйреу мүмкін емес.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Смарт жүйеден бос команда алынды.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>%1 іске қосылмады</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>Бұл элемент тізімде бар.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Пішімге қолдау көрсетілмейді. Тек .exe файлдары мен қалталарды қосуға болады.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Пішімге қолдау көрсетілмейді. Тек .exe файлдары мен қалталарды қосуға болады.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Қолданбаны жою және смарт жүйемен синхрондау сәтсіз аяқталды.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Бағдарлама туралы</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>Тізімде ең көбі %1 таңдаулы болуы мүмкін. Алдымен біреуін жойыңыз.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Дисплейге арналған сериялық портты пайдалану мүмкін емес (%1). Әр 10 секунд сайын қайта әрекет жасалады.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>%1 таңдаулылар файлын оқу мүмкін емес. Ол өзгеріссіз сақталады және келесі іске қосуға дейін қайта жазылмайды.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Таңдаулыларды сақтау мүмкін болмады (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Дисплейге қосылды (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Дисплейге арналған %1 сериялық порты қолжетімсіз</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>%1 арқылы дисплейдің жауабы күтілуде</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Дисплей ізделуде…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Corvane көмекшісі</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Шығу</translation>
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
        <translation>Corvane көмекшісі</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Corvane көмекшісі</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Нұсқа </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Барлық құқықтар қорғалған.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Жүктеп салу</translation>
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
