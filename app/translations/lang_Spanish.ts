<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>  Arrastre el acceso directo aquí para añadirlo a favoritos.</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Conectando a la red. Espere un momento.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>El nombre del archivo es demasiado largo; no se puede arrastrar.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Se recibió un comando vacío del sistema inteligente.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>No se pudo ejecutar %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>El elemento ya está en la lista.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formato no compatible. Solo puede añadir archivos .exe y carpetas.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formato no compatible. Solo puede añadir archivos .exe y carpetas.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>No se pudo eliminar la aplicación ni sincronizar con el sistema inteligente.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Salir</translation>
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
        <translation>Copyright (C) Corvane. Todos los derechos reservados.</translation>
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
</TS>
