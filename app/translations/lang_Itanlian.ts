<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistente Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Assistente Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Assistente Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Trascina qui il collegamento per aggiungerlo ai preferiti.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Sincronizzazione manuale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Connessione alla rete in corso, attendere un momento.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Il nome del file è troppo lungo, impossibile trascinarlo.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Ricevuto un comando vuoto dal sistema smart.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Impossibile eseguire %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>L'elemento è già nell'elenco.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Formato non supportato. È possibile aggiungere solo file .exe e cartelle.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Formato non supportato. È possibile aggiungere solo file .exe e cartelle.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Impossibile eliminare l'app e sincronizzare con il sistema smart.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>L'elenco contiene al massimo %1 preferiti. Rimuovine prima uno.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Impossibile usare la porta seriale verso lo schermo (%1). Nuovo tentativo ogni 10 secondi.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Impossibile leggere il file dei preferiti %1. Viene lasciato com'è e non verrà sovrascritto fino al prossimo avvio.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Impossibile salvare i preferiti (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Connesso allo schermo (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>La porta seriale %1 verso lo schermo non è disponibile</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>In attesa della risposta dello schermo su %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Ricerca dello schermo…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistente Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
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
        <translation>Assistente Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Assistente Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Caricamento</translation>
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
