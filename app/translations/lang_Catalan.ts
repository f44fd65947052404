<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistent Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Assistent Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Assistent Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Arrossegueu la drecera aquí per afegir-la als preferits.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronitza</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimeix</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Sincronització manual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>S'està connectant a la xarxa, espereu un moment.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>El nom del fitxer és massa llarg, no es pot arrossegar.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>S'ha rebut una ordre buida del sistema intel·ligent.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>No s'ha pogut executar %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>L'element ja és a la llista.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format no admès. Només podeu afegir fitxers .exe i carpetes.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format no admès. Només podeu afegir fitxers .exe i carpetes.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>No s'ha pogut suprimir l'aplicació ni sincronitzar amb el sistema intel·ligent.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>La llista admet com a màxim %1 preferits. Primer elimineu-ne un.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>No es pot utilitzar el port sèrie cap a la pantalla (%1). Es torna a provar cada 10 segons.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>No es pot llegir el fitxer de preferits %1. Es conserva tal com és i no se sobreescriurà fins al proper inici.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>No s'han pogut desar els preferits (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Connectat a la pantalla (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>El port sèrie %1 cap a la pantalla no està disponible</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>S'està esperant la resposta de la pantalla a %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>S'està cercant la pantalla…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistent Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D'acord</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistent Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Assistent Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versió </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D'acord</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Tots els drets reservats.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Pujada</translation>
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
