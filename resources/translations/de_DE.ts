<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Accept license</source>
        <translation>Lizenz akzeptieren</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Bitte wählen Sie unten ein Design aus.</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>RAID Disk</source>
        <translation>RAID-Laufwerk</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <source>Event Polling Frequency</source>
        <translation>Abfrageintervall für Ereignisse</translation>
    </message>
    <message>
        <source>SMART Polling Frequency</source>
        <translation>Abfrageintervall für SMART</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 Sekunden</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Laufwerksdetails</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <source>Drive Details</source>
        <translation>Laufwerksdetails</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Free :</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <source>Selected Drive</source>
        <translation>Ausgewähltes Laufwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Fix All Short</source>
        <translation>Alles reparieren (kurz)</translation>
    </message>
    <message>
        <source>Fix All Long</source>
        <translation>Alles reparieren (lang)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Instant Secure Erase</source>
        <translation>Sofortiges sicheres Löschen</translation>
    </message>
    <message>
        <source>Long Generic Test</source>
        <translation>Langer allgemeiner Test</translation>
    </message>
    <message>
        <source>Long Self Test</source>
        <translation>Langer Selbsttest</translation>
    </message>
    <message>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: kryptografisches Löschen</translation>
    </message>
    <message>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: Überschreiben</translation>
    </message>
    <message>
        <source>Set Max LBA</source>
        <translation>Höchste LBA festlegen</translation>
    </message>
    <message>
        <source>Short Generic Test</source>
        <translation>Kurzer allgemeiner Test</translation>
    </message>
    <message>
        <source>Short Self Test</source>
        <translation>Kurzer Selbsttest</translation>
    </message>
    <message>
        <source>Simple Overwrite</source>
        <translation>Einfaches Überschreiben</translation>
    </message>
    <message>
        <source>Spin Down</source>
        <translation>Laufwerk anhalten</translation>
    </message>
    <message>
        <source>Tunable Capacity</source>
        <translation>Einstellbare Kapazität</translation>
    </message>
    <message>
        <source>Two Minute Test</source>
        <translation>Zwei-Minuten-Test</translation>
    </message>
    <message>
        <source>Write Same Erase</source>
        <translation>Löschen mit Write Same</translation>
    </message>
    <message>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: Blocklöschung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Selected drive is boot drive</source>
        <translation>Das gewählte Laufwerk ist das Startlaufwerk</translation>
    </message>
    <message>
        <source>Partial log extracted</source>
        <translation>Protokoll nur teilweise ausgelesen</translation>
    </message>
    <message>
        <source>Multiple drives selected for operation</source>
        <translation>Mehrere Laufwerke für den Vorgang ausgewählt</translation>
    </message>
    <message>
        <source>Operation not supported by drive</source>
        <translation>Vorgang wird vom Laufwerk nicht unterstützt</translation>
    </message>
    <message>
        <source>Tool cannot process this operation</source>
        <translation>Das Programm kann diesen Vorgang nicht ausführen</translation>
    </message>
    <message>
        <source>Operation already in progress</source>
        <translation>Vorgang läuft bereits</translation>
    </message>
    <message>
        <source>Operation aborted as tool has been closed</source>
        <translation>Vorgang abgebrochen, da das Programm geschlossen wurde</translation>
    </message>
    <message>
        <source>Invalid parameters for operation</source>
        <translation>Ungültige Parameter für den Vorgang</translation>
    </message>
    <message>
        <source>Read LBA error count exceeded</source>
        <translation>Zu viele Lesefehler bei LBAs</translation>
    </message>
    <message>
        <source>Repair LBA count exceeded</source>
        <translation>Zu viele LBAs zu reparieren</translation>
    </message>
    <message>
        <source>Repair LBA failed</source>
        <translation>Reparatur der LBA fehlgeschlagen</translation>
    </message>
    <message>
        <source>DST aborted</source>
        <translation>Selbsttest abgebrochen</translation>
    </message>
    <message>
        <source>DST not started</source>
        <translation>Selbsttest nicht gestartet</translation>
    </message>
    <message>
        <source>DST failed</source>
        <translation>Selbsttest fehlgeschlagen</translation>
    </message>
    <message>
        <source>No valid error LBA found</source>
        <translation>Keine gültige fehlerhafte LBA gefunden</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Failed To Start</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Vorzeitig beendet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Please select a theme from the options below.</source>
        <translation>Bitte wählen Sie unten ein Design aus.</translation>
    </message>
</context>
</TS>
