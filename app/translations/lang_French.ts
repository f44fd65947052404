<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistant Corvane</translation>
    </message>
    <message>
        <source> Corvane Assistant</source>
        <translation> Assistant Corvane</translation>
    </message>
    <message>
        <source>  Corvane  Assistant</source>
        <translation>  Assistant Corvane</translation>
    </message>
    <message>
        <source>  Drag the shortcut here to add favorite.</source>
        <translation>  Faites glisser le raccourci ici pour l'ajouter aux favoris.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Manual sync</source>
        <translation>Synchronisation manuelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Network connecting,Please wait a minute.</source>
        <translation>Connexion au réseau, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>File name is too long,can not drag!</source>
        <translation>Le nom du fichier est trop long, impossible de le faire glisser.</translation>
    </message>
    <message>
        <source>Receive empty commands from smart system . </source>
        <translation>Commande vide reçue du système intelligent.</translation>
    </message>
    <message>
        <source>Excute %1 failed</source>
        <translation>Impossible d'exécuter %1</translation>
    </message>
    <message>
        <source>The item is already in the list .</source>
        <translation>L'élément figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only .</source>
        <translation>Format non pris en charge. Vous pouvez ajouter uniquement des fichiers .exe et des dossiers.</translation>
    </message>
    <message>
        <source>Format not supported. You can add .exe and file folder only . </source>
        <translation>Format non pris en charge. Vous pouvez ajouter uniquement des fichiers .exe et des dossiers.</translation>
    </message>
    <message>
        <source>Delete app and sync with smart system failed . </source>
        <translation>Échec de la suppression de l'application et de la synchronisation avec le système intelligent.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The list holds at most %1 favourites. Remove one first.</source>
        <translation>La liste contient au plus %1 favoris. Supprimez-en un d'abord.</translation>
    </message>
    <message>
        <source>The serial port to the display cannot be used (%1). It is tried again every 10 seconds.</source>
        <translation>Le port série vers l'écran ne peut pas être utilisé (%1). Une nouvelle tentative a lieu toutes les 10 secondes.</translation>
    </message>
    <message>
        <source>The favourites file %1 cannot be read. It is kept as it is and not saved over until the next start.</source>
        <translation>Le fichier des favoris %1 ne peut pas être lu. Il est conservé tel quel et ne sera pas écrasé avant le prochain démarrage.</translation>
    </message>
    <message>
        <source>The favourites could not be saved (%1).</source>
        <translation>Les favoris n'ont pas pu être enregistrés (%1).</translation>
    </message>
    <message>
        <source>Connected to the display (%1)</source>
        <translation>Connecté à l'écran (%1)</translation>
    </message>
    <message>
        <source>The serial port %1 to the display is not available</source>
        <translation>Le port série %1 vers l'écran n'est pas disponible</translation>
    </message>
    <message>
        <source>Waiting for the display's answer on %1</source>
        <translation>En attente de la réponse de l'écran sur %1</translation>
    </message>
    <message>
        <source>Looking for the display…</source>
        <translation>Recherche de l'écran…</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>Corvane assistant</source>
        <translation>Assistant Corvane</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Assistant Corvane</translation>
    </message>
    <message>
        <source>Corvane Assistant</source>
        <translation>Assistant Corvane</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Corvane. All rights reserved.</source>
        <translation>Copyright (C) Corvane. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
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
