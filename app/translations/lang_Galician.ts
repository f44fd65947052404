<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistente Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Asistente Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Asistente Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Arrastre o atallo aquí para engadilo aos favoritos.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Conectando á rede, agarde un momento.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>O nome do ficheiro é demasiado longo, non se pode arrastrar.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Recibiuse unha orde baleira do sistema intelixente.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Non se puido executar %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>O elemento xa está na lista.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formato non admitido. Só pode engadir ficheiros .exe e cartafoles.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formato non admitido. Só pode engadir ficheiros .exe e cartafoles.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Non se puido eliminar a aplicación nin sincronizar co sistema intelixente.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>A lista admite como máximo %1 favoritos. Elimine un primeiro.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Non se pode usar o porto serie cara á pantalla (%1). Téntase de novo cada 10 segundos.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Non se pode ler o ficheiro de favoritos %1. Consérvase tal como está e non se sobrescribirá ata o próximo inicio.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Non se puideron gardar os favoritos (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Conectado á pantalla (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>O porto serie %1 cara á pantalla non está dispoñible</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Agardando a resposta da pantalla en %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Buscando a pantalla…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistente Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Asistente Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Asistente Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Todos os dereitos reservados.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Carga</translation>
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
