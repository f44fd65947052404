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
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>La lista admite como máximo %1 favoritos. Elimine uno primero.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>No se puede usar el puerto serie hacia la pantalla (%1). Se vuelve a intentar cada 10 segundos.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>No se puede leer el archivo de favoritos %1. Se conserva tal cual y no se sobrescribirá hasta el próximo inicio.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>No se han podido guardar los favoritos (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Conectado a la pantalla (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>El puerto serie %1 hacia la pantalla no está disponible</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>Esperando la respuesta de la pantalla en %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Buscando la pantalla…</translation>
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
<context>
    <name>FontScaleRatio</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
