<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Accept license</source>
        <translation>Accepter la licence</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Veuillez choisir un thème parmi les options ci-dessous.</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>Disque RAID</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>Fréquence d'interrogation des événements</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>Fréquence d'interrogation SMART</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 secondes</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Libre :</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <source>English</source>
        <translation>français</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Détails du disque</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Libre :</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Disque sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>Tout réparer (court)</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>Tout réparer (long)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>Effacement sécurisé instantané</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>Test générique long</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>Autotest long</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize : effacement cryptographique</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize : réécriture</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>Définir le LBA maximal</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>Test générique court</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>Autotest court</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>Réécriture simple</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>Arrêt de la rotation</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>Capacité ajustable</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>Test de deux minutes</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Effacement par Write Same</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize : effacement des blocs</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>Le disque sélectionné est le disque de démarrage</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>Journal extrait en partie</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>Plusieurs disques sélectionnés pour l'opération</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>Opération non prise en charge par le disque</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>L'outil ne peut pas traiter cette opération</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Opération déjà en cours</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>Opération interrompue car l'outil a été fermé</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>Paramètres de l'opération non valides</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>Nombre d'erreurs de lecture de LBA dépassé</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>Nombre de LBA à réparer dépassé</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>Échec de la réparation du LBA</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>Autotest interrompu</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>Autotest non démarré</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>Échec de l'autotest</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>Aucun LBA en erreur valide trouvé</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Failed To Start</source>
        <translation>Échec du démarrage</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Veuillez choisir un thème parmi les options ci-dessous.</translation>
    </message>
</context>
</TS>
