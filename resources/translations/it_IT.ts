<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>Copyright © Drevane Systems. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operazioni in corso. Se si chiude ora, l&apos;unità resterà in uno stato indeterminato. Continuare comunque?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>ConsumerMainGreen</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermaingreen.ui" line="+32"/>
        <source>ConsumerMainGreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>ConsumerMainNotSet</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainnotset.ui" line="+329"/>
        <location line="+291"/>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Submit</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Accept license</source>
        <translation>Accetta la licenza</translation>
    </message>
    <message>
        <location line="-656"/>
        <source>ConsumerMainNotSet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+425"/>
        <location line="+13"/>
        <source>Selected</source>
        <translation>Scelto</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Please select a theme from the options below.</source>
        <translation>Selezionare un tema tra le opzioni seguenti.</translation>
    </message>
</context>
<context>
    <name>ConsumerMainOrange</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermainorange.ui" line="+35"/>
        <source>ConsumerMainOrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DetailDialogBase</name>
    <message>
        <location filename="../../gui/src/details/detaildialogbase.cpp" line="+84"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Detail</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+22"/>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>Nessuna soglia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>Non riuscito in passato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+32"/>
        <source>Attribute</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>Normalizzato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>Peggiore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="-55"/>
        <source>IDE_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>UNKNOWN_INTERFACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Attivo o inattivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo minimo con standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Livelli intermedi di risparmio energia con standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo minimo senza standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Livelli intermedi di risparmio energia senza standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Prestazioni massime</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>Non segnalato</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>DiskWidgetBase</name>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+50"/>
        <source>IDE</source>
        <translation>IDE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVME</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MMC</source>
        <translation>MMC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IEEE_1394</source>
        <translation>IEEE 1394</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="+51"/>
        <source>NVMe Disk</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>RAID Disk</source>
        <translation>Disco RAID</translation>
    </message>
    <message>
        <location filename="../../gui/src/tiles/diskwidgetbase.cpp" line="+116"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>La ripetizione del test non è supportata per questa operazione.</translation>
    </message>
</context>
<context>
    <name>DrevaneMainWindow</name>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+68"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="+18"/>
        <source>A new version of Drevane is available.</source>
        <translation>È disponibile una nuova versione di Drevane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Scaricarla?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>Si è verificato un errore. Riavviare l&apos;applicazione per continuare.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Test Drevane non riuscito.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>Per verificare lo stato della garanzia del prodotto Vornake e il diritto alla sostituzione e/o al recupero dei dati, fare clic sul seguente &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;collegamento&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Lo stato della garanzia dei prodotti Vornake dipende dalla modalità di vendita del prodotto. Se l&apos;unità è un componente integrato in un altro sistema, ad esempio un personal computer, una workstation o un file server, rivolgersi al produttore del sistema per l&apos;assistenza in garanzia.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>Attendere il completamento della configurazione</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operazioni in corso. Se si chiude ora, l&apos;unità resterà in uno stato indeterminato. Continuare comunque?</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (spazio dei nomi %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 (RAID)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of a drive behind a RAID controller.</extracomment>
        <translation>%1 (RAID)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (NVMe)</source>
        <extracomment>After a header&apos;s &quot;Disk&quot;: the number of an NVMe controller&apos;s drive.</extracomment>
        <translation>%1 (NVMe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NVMe Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of an NVMe controller&apos;s drive, then its model.</extracomment>
        <translation>Disco NVMe %1 - %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the drive&apos;s number, then its model.</extracomment>
        <translation>Disco %1 - %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>RAID Disk %1 - %2</source>
        <extracomment>A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.</extracomment>
        <translation>Disco RAID %1 - %2</translation>
    </message>
</context>
<context>
    <name>DriveOperation</name>
    <message>
        <location filename="../../app/src/core/drivescan.cpp" line="+92"/>
        <source>Failed LBA %1</source>
        <translation>LBA con errore %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>Stato DST non riuscito con errore %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>Blocco LBA con errore [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>Blocco LBA con errore [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>La routine di autotest è stata interrotta dall&apos;host.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>La routine di autotest è stata interrotta dall&apos;host con un reset hardware o software.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>Si è verificato un errore irreversibile o un errore di test sconosciuto durante l&apos;esecuzione della routine di autotest e il dispositivo non è riuscito a completarla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>Autotest completato con un elemento di test non riuscito; l&apos;elemento non riuscito non è noto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>Autotest completato con l&apos;elemento elettrico del test non riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>Autotest completato con l&apos;elemento servo e/o di posizionamento (seek) del test non riuscito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>Autotest completato con l&apos;elemento di lettura del test non riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>Autotest completato con un elemento di test non riuscito; si sospetta che il dispositivo abbia subito danni da manipolazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>L&apos;autotest in background è stato interrotto dal client applicativo con un comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>La routine di autotest è stata interrotta da un client applicativo con un metodo diverso da un comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>Si è verificato un errore sconosciuto durante l&apos;elaborazione dell&apos;autotest da parte del device server, che non è riuscito a completare l&apos;autotest.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>Autotest completato con un errore in un segmento di test; il segmento non riuscito non è noto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>Il primo segmento dell&apos;autotest non è riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>Il secondo segmento dell&apos;autotest non è riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>Un altro segmento dell&apos;autotest non è riuscito.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>Stato riservato</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>L&apos;operazione è stata interrotta da un comando Device Self-test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>L&apos;operazione è stata interrotta da un reset a livello di controller (Controller Level Reset).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>L&apos;operazione è stata interrotta per la rimozione di uno spazio dei nomi dall&apos;inventario degli spazi dei nomi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>L&apos;operazione è stata interrotta per l&apos;elaborazione di un comando Format NVM.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>Si è verificato un errore irreversibile o un errore di test sconosciuto durante l&apos;esecuzione dell&apos;autotest del dispositivo da parte del controller e l&apos;operazione non è stata completata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>Operazione completata con un segmento non riuscito; il segmento non riuscito non è noto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>Operazione completata con uno o più segmenti non riusciti; il primo segmento non riuscito è indicato nel campo Segment Number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>L&apos;operazione è stata interrotta per un motivo sconosciuto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>Stato sconosciuto %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>Il DST non è stato completato dopo %1 s; il tempo di completamento previsto era %2 s. Inviato il comando di interruzione del DST.</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>Data/ora di inizio</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>Data/ora di fine</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>Liv.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Cod.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>La data di inizio deve essere precedente alla data di fine.</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+32"/>
        <source>Event Polling Frequency</source>
        <translation>Controllo degli eventi</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>SMART Polling Frequency</source>
        <translation>Controllo SMART</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3 ore</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5 secondi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10 secondi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20 secondi</translation>
    </message>
</context>
<context>
    <name>FormatDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/formatdialogbase.cpp" line="+74"/>
        <location line="+9"/>
        <location line="+45"/>
        <location line="+9"/>
        <location line="+31"/>
        <location line="+9"/>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>GAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/gadvancedw.ui" line="+14"/>
        <source>gAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Set Max LBA</source>
        <translation>Imposta LBA massimo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacità regolabile</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>Arresto rotazione</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Libero:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>GEraseW</name>
    <message>
        <location filename="../../gui/src/pages/gerasew.ui" line="+20"/>
        <source>gErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Selezionare un file firmware</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>Ripara tutto (breve)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ATTENZIONE: eseguire il backup dei dati. «Ripara tutto» ripara e sostituisce i blocchi danneggiati. I risultati del recupero possono variare.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/gformatd.ui" line="+14"/>
        <location line="+60"/>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>Dim. settore</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>Informazioni di protezione</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>Opzioni SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>Elimina elenco difetti acquisiti (GList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Disattiva elenco primario (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>Disattiva certificazione</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Interrompi su errore di lettura elenco</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>Opzioni NVMe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>Cancellazione dati utente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>Posizione PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>Cancellazione sicura</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA esteso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Buffer separato</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Generic Test</source>
        <translation>Test generico breve</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>Vita utile</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>Usato</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>Test rapido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ghealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vita utile</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Test rapido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ghealthw.ui" line="+23"/>
        <source>gHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Quick Tests</source>
        <translation>Test rapidi</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>Test estesi</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>Ripara tutto</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>Cancellazione sicura istantanea</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Long</source>
        <translation>Ripara tutto (lungo)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ATTENZIONE: eseguire il backup dei dati. «Ripara tutto» ripara e sostituisce i blocchi danneggiati. I risultati del recupero possono variare.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/glonggenericd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Generic Test</source>
        <translation>Test generico lungo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/glongselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Long Self Test</source>
        <translation>Autotest lungo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GManageLogD</name>
    <message>
        <location filename="../../gui/src/history/gmanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Gestisci registri</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>Seleziona operazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Esporta registri</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Cancella registri</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Seleziona tipo di registro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Registri SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Registri eventi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Tutti i registri</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Cartella di esportazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Percorso cartella</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GNotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/gnotificationd.ui" line="+14"/>
        <source>gnotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/goverwriteerasefulld.ui" line="+14"/>
        <location line="+56"/>
        <source>Simple Overwrite</source>
        <translation>Sovrascrittura semplice</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeblockerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: cancellazione dei blocchi</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizecryptod.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsanitizeoverwrited.ui" line="+14"/>
        <location line="+56"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sovrascrittura</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/gselftestd.ui" line="+14"/>
        <location line="+56"/>
        <source>Short Self Test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.ui" line="+14"/>
        <location line="+56"/>
        <source>Set Max LBA</source>
        <translation>Imposta LBA massimo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ATTENZIONE: questa operazione è possibile solo se i dati utente dell&apos;unità occupano meno dello spazio libero necessario per la modifica della capacità.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA massimo attuale</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Ripristina capacità nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Nuovo LBA massimo</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Immettere un LBA compreso nell&apos;intervallo LBA attuale</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>Arresto rotazione</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Questa operazione porta l&apos;unità in modalità a basso consumo. Qualsiasi operazione riporterà l&apos;unità alla normale modalità di funzionamento.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Nel caso di un disco rigido, i piatti smettono di ruotare.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTestResultD</name>
    <message>
        <location filename="../../gui/src/history/gtestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Libero:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>Capacità regolabile</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ATTENZIONE: questa operazione è possibile solo se i dati utente dell&apos;unità occupano meno dello spazio libero necessario per la modifica della capacità.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Passa alla modalità</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Riepilogo della modifica</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Nuova dimensione</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtwominuted.ui" line="+14"/>
        <location line="+56"/>
        <source>Two Minute Test</source>
        <translation>Test di due minuti</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.ui" line="+14"/>
        <location line="+50"/>
        <source>Write Same Erase</source>
        <translation>Cancellazione con Write Same</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA massimo attuale</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA iniziale</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervallo LBA</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Immettere un LBA iniziale compreso nell&apos;intervallo LBA attuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Immettere un intervallo compreso nell&apos;intervallo LBA massimo</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>italiano</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/languagesettingsw.ui" line="+14"/>
        <source>LanguageSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageLogDialogBase</name>
    <message>
        <location filename="../../gui/src/history/managelogdialogbase.cpp" line="+129"/>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>Immettere un percorso di cartella valido.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>Registri esportati correttamente. File creati:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>Non è stato possibile esportare alcuni registri. Controllare la cartella.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>Nessun registro da esportare.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>La cronologia di tutte le unità del computer è stata cancellata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>Impossibile cancellare i registri.</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>Questa operazione non può essere eseguita sull&apos;unità di avvio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>Questa operazione può essere eseguita su una sola unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>Questa operazione non è supportata da questa unità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>Questa operazione non è supportata dallo strumento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>Un&apos;operazione è già in corso sull&apos;unità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>Questa operazione non è supportata</translation>
    </message>
</context>
<context>
    <name>NvmeDetailW</name>
    <message>
        <location filename="../../gui/src/details/nvmedetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrizione dell&apos;unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome del driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versione del driver</translation>
    </message>
</context>
<context>
    <name>NvmeInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/nvmeinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Vendor Id</source>
        <translation>ID fornitore PCIe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation>ID fornitore sottosistema PCIe</translation>
    </message>
</context>
<context>
    <name>NvmeSmartW</name>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancehdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OAdvancedW</name>
    <message>
        <location filename="../../gui/src/pages/oadvancedw.ui" line="+14"/>
        <source>oAdvanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Set Max LBA</source>
        <translation>Imposta LBA massimo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacità regolabile</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>Arresto rotazione</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Libero:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>OEraseW</name>
    <message>
        <location filename="../../gui/src/pages/oerasew.ui" line="+20"/>
        <source>oErase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Segoe UI Semibold&apos;; font-size:12pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Selezionare un file firmware</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>Ripara tutto (breve)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ATTENZIONE: eseguire il backup dei dati. «Ripara tutto» ripara e sostituisce i blocchi danneggiati. I risultati del recupero possono variare.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OFormatD</name>
    <message>
        <location filename="../../gui/src/dialogs/oformatd.ui" line="+14"/>
        <location line="+47"/>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>Informazioni di protezione</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>Dim. settore</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>Opzioni SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>Disattiva certificazione</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Interrompi su errore di lettura elenco</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Disattiva elenco primario (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>Elimina elenco difetti acquisiti (GList)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>Cancellazione dati utente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>Cancellazione sicura</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>Posizione PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA esteso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Buffer separato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>Metadati</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>Opzioni NVMe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/ogenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Generic Test</source>
        <translation>Test generico breve</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OHealthHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthhdddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vita utile</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>Usato</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>Test rapido</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OHealthSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/ohealthssddiskw.ui" line="+26"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vita utile</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Test rapido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Dettagli dell&apos;unità</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OHealthW</name>
    <message>
        <location filename="../../gui/src/pages/ohealthw.ui" line="+26"/>
        <source>oHealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Quick Tests</source>
        <translation>Test rapidi</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>Test estesi</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>Ripara tutto</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>Cancellazione sicura istantanea</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>Ripara tutto (lungo)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>ATTENZIONE: eseguire il backup dei dati. «Ripara tutto» ripara e sostituisce i blocchi danneggiati. I risultati del recupero possono variare.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongGenericD</name>
    <message>
        <location filename="../../gui/src/dialogs/olonggenericd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Generic Test</source>
        <translation>Test generico lungo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OLongSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Long Self Test</source>
        <translation>Autotest lungo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OManageLogD</name>
    <message>
        <location filename="../../gui/src/history/omanagelogd.ui" line="+17"/>
        <source>Manage Logs</source>
        <translation>Gestisci registri</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>Seleziona operazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Esporta registri</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Cancella registri</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Seleziona tipo di registro</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Registri SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Registri eventi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Tutti i registri</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Cartella di esportazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Percorso cartella</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ONotificationD</name>
    <message>
        <location filename="../../gui/src/dialogs/onotificationd.ui" line="+14"/>
        <source>onotificationdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OOverwriteEraseFullD</name>
    <message>
        <location filename="../../gui/src/dialogs/ooverwriteerasefulld.ui" line="+14"/>
        <location line="+44"/>
        <source>Simple Overwrite</source>
        <translation>Sovrascrittura semplice</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeBlockEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeblockerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: cancellazione dei blocchi</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeCryptoD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizecryptod.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSanitizeOverwriteD</name>
    <message>
        <location filename="../../gui/src/dialogs/osanitizeoverwrited.ui" line="+14"/>
        <location line="+44"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sovrascrittura</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Questa cancellazione Sanitize prosegue anche dopo un ciclo di spegnimento e riaccensione e non può essere interrotta. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSelfTestD</name>
    <message>
        <location filename="../../gui/src/dialogs/oselftestd.ui" line="+14"/>
        <location line="+44"/>
        <source>Short Self Test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OSetMaxLBAD</name>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.ui" line="+14"/>
        <location line="+44"/>
        <source>Set Max LBA</source>
        <translation>Imposta LBA massimo</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ATTENZIONE: questa operazione è possibile solo se i dati utente dell&apos;unità occupano meno dello spazio libero necessario per la modifica della capacità.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA massimo attuale</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Ripristina capacità nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Nuovo LBA massimo</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Immettere un LBA compreso nell&apos;intervallo LBA attuale</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>Arresto rotazione</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;This operation puts the drive in low power mode. Any operation will bring the drive back to normal operating mode.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;In the case of a HardDrive the platters will spindown.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8.25pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Questa operazione porta l&apos;unità in modalità a basso consumo. Qualsiasi operazione riporterà l&apos;unità alla normale modalità di funzionamento.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Nel caso di un disco rigido, i piatti smettono di ruotare.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTestResultD</name>
    <message>
        <location filename="../../gui/src/history/otestresultd.ui" line="+23"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>Risultati dei test</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Libero:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>Capacità regolabile</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>ATTENZIONE: questa operazione è possibile solo se i dati utente dell&apos;unità occupano meno dello spazio libero necessario per la modifica della capacità.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Passa alla modalità</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Change Summary</source>
        <translation>Riepilogo della modifica</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Nuova dimensione</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTwoMinuteD</name>
    <message>
        <location filename="../../gui/src/dialogs/otwominuted.ui" line="+14"/>
        <location line="+44"/>
        <source>Two Minute Test</source>
        <translation>Test di due minuti</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OWriteSameEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.ui" line="+14"/>
        <location line="+38"/>
        <source>Write Same Erase</source>
        <translation>Cancellazione con Write Same</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Questa operazione cancellerà tutti i dati dell&apos;unità selezionata. Cancellare l&apos;unità?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA massimo attuale</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA iniziale</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervallo LBA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unità selezionata</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Voce non valida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Immettere un LBA iniziale compreso nell&apos;intervallo LBA attuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Immettere un intervallo compreso nell&apos;intervallo LBA massimo</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>Ripara tutto (breve)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>Ripara tutto (lungo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formatta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Cancellazione sicura istantanea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Test generico lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>Autotest lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sovrascrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>Imposta LBA massimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Test generico breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sovrascrittura semplice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>Arresto rotazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>Capacità regolabile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>Test di due minuti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Cancellazione con Write Same</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: cancellazione dei blocchi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>L&apos;unità selezionata è l&apos;unità di avvio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>Registro estratto in parte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>Più unità selezionate per l&apos;operazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>Operazione non supportata dall&apos;unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>Lo strumento non può elaborare questa operazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>Operazione già in corso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>Operazione interrotta perché lo strumento è stato chiuso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>Parametri non validi per l&apos;operazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>Superato il numero di errori di lettura LBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>Superato il numero di LBA da riparare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>Riparazione dell&apos;LBA non riuscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>DST interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>DST non avviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>DST non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>Nessun LBA in errore valido trovato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>Avvio non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>Avviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>Superato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>Autotest breve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Test generico breve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>Autotest lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Test generico lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>Test generico di 2 minuti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: cancellazione crittografica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Cancellazione sicura istantanea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: cancellazione dei blocchi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sovrascrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sovrascrittura semplice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Cancellazione con Write Same</translation>
    </message>
    <message>
        <location filename="../../gui/src/pages/operationwidgetbase.cpp" line="+137"/>
        <source>SSD</source>
        <translation>SSD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Select drives to run tests</source>
        <translation>Selezionare le unità da testare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>unità selezionata/e</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/src/services/standardbuttontexts.cpp" line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>Il contatore dei tentativi di immissione della password del dispositivo è stato superato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>È stato raggiunto il numero massimo di tentativi di sblocco. Controllare la password utilizzata. Se si utilizza la password di ripristino per sbloccare l&apos;unità, verificare che il bit Master Password Capability dell&apos;unità sia impostato correttamente per accettare la password di ripristino.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>Il contatore dei tentativi di immissione della password del dispositivo è stato azzerato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>Il blocco tramite password è stato rimosso. Ora è possibile usare la password utente o di ripristino.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>APM è disattivato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>APM è attivato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>Dispositivo aggiunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>Lo stato di alimentazione del dispositivo è cambiato in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>Il livello APM attuale è</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>Il livello APM è cambiato in</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Attivo o inattivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>Lo stato di risparmio energia è passato ad Attivo. Il disco era in modalità di risparmio energia e ora assorbe la potenza completa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>Lo stato di risparmio energia è passato a Inattivo. Il disco è entrato in modalità di risparmio energia. Qualsiasi accesso riporterà l&apos;unità allo stato Attivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>Lo stato di risparmio energia è passato a Standby. Il disco è entrato in modalità di risparmio energia. Qualsiasi accesso riporterà l&apos;unità allo stato Attivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>Il sistema operativo ha inviato un comando per portare il disco in modalità di risparmio energia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>Il sistema operativo ha inviato un comando per far uscire il disco dal risparmio energia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>Qualcosa ha impedito a questo programma di leggere lo stato di alimentazione.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - sicurezza disattivata, non bloccato, non congelato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - sicurezza disattivata, non bloccato, congelato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - sicurezza attivata, bloccato, non congelato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - sicurezza attivata, non bloccato, non congelato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - sicurezza attivata, non bloccato, congelato</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in SEC1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in SEC2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in SEC4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in SEC5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in SEC6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>Lo stato di sicurezza del dispositivo è cambiato in Sconosciuto.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo minimo con standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Livelli intermedi di risparmio energia con standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo minimo senza standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Livelli intermedi di risparmio energia senza standby</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Prestazioni massime</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>Risultato della valutazione complessiva dello stato SMART: SUPERATO, ma almeno un attributo SMART ha superato la soglia in passato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>Ora il disco funziona correttamente. Il registro indica una condizione di errore precedente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>Risultato della valutazione complessiva dello stato SMART: NON RIUSCITO. È previsto a breve un guasto del disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>Il disco ha rilevato una condizione hardware che potrebbe causarne a breve il guasto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>Risultato della valutazione complessiva dello stato SMART: NON RIUSCITO, perché almeno un attributo SMART ha superato la soglia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>Il disco ha rilevato una condizione hardware al di fuori dell&apos;intervallo di funzionamento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>Lo stato complessivo SMART è sconosciuto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>Impossibile leggere lo stato del disco.</translation>
    </message>
</context>
<context>
    <name>SasHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/sashdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrizione dell&apos;unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Dimensione settore logico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Dimensione settore fisico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA max nativo</translation>
    </message>
</context>
<context>
    <name>SasHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sashddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocità interfaccia SAS supportate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versione SAS supportata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocità interfaccia SAS negoziata</translation>
    </message>
</context>
<context>
    <name>SasHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/sashddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS supportato</translation>
    </message>
</context>
<context>
    <name>SasHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sashddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Sicurezza supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Sicurezza attivata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Sicurezza bloccata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelato</translation>
    </message>
</context>
<context>
    <name>SasSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/sasssddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrizione dell&apos;unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Dimensione settore logico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Dimensione settore fisico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA max nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome del driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versione del driver</translation>
    </message>
</context>
<context>
    <name>SasSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/sasssdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocità interfaccia SAS supportate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versione SAS supportata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocità interfaccia SAS negoziata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>Stato di alimentazione collegamento SAS</translation>
    </message>
</context>
<context>
    <name>SasSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/sasssdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Stato di alimentazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS supportato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Stato APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Livello APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Stato PUIS</translation>
    </message>
</context>
<context>
    <name>SasSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/sasssdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Sicurezza supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Sicurezza attivata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Sicurezza bloccata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelato</translation>
    </message>
</context>
<context>
    <name>SataHddDetailW</name>
    <message>
        <location filename="../../gui/src/details/satahdddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrizione dell&apos;unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Dimensione settore logico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Dimensione settore fisico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA max nativo</translation>
    </message>
</context>
<context>
    <name>SataHddInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satahddinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocità interfaccia SATA supportate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versione ATA supportata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocità interfaccia SATA negoziata</translation>
    </message>
</context>
<context>
    <name>SataHddPowerW</name>
    <message>
        <location filename="../../gui/src/details/satahddpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS supportato</translation>
    </message>
</context>
<context>
    <name>SataHddSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satahddsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Sicurezza supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Sicurezza attivata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Sicurezza bloccata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelato</translation>
    </message>
</context>
<context>
    <name>SataHddSmartW</name>
    <message>
        <location filename="../../gui/src/details/satahddsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SataSsdDetailW</name>
    <message>
        <location filename="../../gui/src/details/satassddetailw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrizione dell&apos;unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Numero di modello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Spazio usato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Dimensione settore logico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Dimensione settore fisico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA max nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome del driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versione del driver</translation>
    </message>
</context>
<context>
    <name>SataSsdInterfaceW</name>
    <message>
        <location filename="../../gui/src/details/satassdinterfacew.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo di unità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo interfaccia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocità interfaccia SATA supportate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versione ATA supportata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocità interfaccia SATA negoziata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>Stato di alimentazione collegamento SATA</translation>
    </message>
</context>
<context>
    <name>SataSsdPowerW</name>
    <message>
        <location filename="../../gui/src/details/satassdpowerw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Stato di alimentazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS supportato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Stato APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Livello APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Stato PUIS</translation>
    </message>
</context>
<context>
    <name>SataSsdSecurityW</name>
    <message>
        <location filename="../../gui/src/details/satassdsecurityw.ui" line="+4"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Sicurezza supportata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Sicurezza attivata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG supportato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Sicurezza bloccata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelato</translation>
    </message>
</context>
<context>
    <name>SataSsdSmartW</name>
    <message>
        <location filename="../../gui/src/details/satassdsmartw.ui" line="+5"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsD</name>
    <message>
        <location filename="../../gui/src/settings/settingsd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>Impossibile salvare l&apos;impostazione. Resterà valida fino alla chiusura del programma.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>Questa lingua è già selezionata.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>Questo tema è già selezionato.</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>ThemeSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/themesettingsw.ui" line="+14"/>
        <source>ThemeSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+41"/>
        <source>Selected</source>
        <translation>Scelto</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>Selezionare un tema tra le opzioni seguenti.</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>Ottimizzato per le prestazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>Modalità ottimizzata per le prestazioni: aumenta le prestazioni di scrittura casuale. La capacità disponibile sarà inferiore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>Ottimizzato per la capacità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>Modalità ottimizzata per la capacità: aumenta la capacità per archiviare tutti i dati. Le prestazioni casuali potrebbero risentirne.</translation>
    </message>
</context>
<context>
    <name>UtilityW</name>
    <message>
        <location filename="../../gui/src/utility/utilityw.ui" line="+31"/>
        <source>UtilityW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Tool Update</source>
        <translation>Aggiornamento strumento</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>Un collegamento agli aggiornamenti di questo strumento.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>Crea supporto avviabile</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>«Crea supporto avviabile» crea un&apos;unità USB avviabile che esegue una versione Linux di Drevane.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>Un collegamento al software Orrindale, che crea e formatta partizioni e consente di clonare i dati su una nuova unità e di eseguirne il backup. Questa funzione è disponibile solo su Windows.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>Gestisci registri</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>L&apos;operazione gestisce la cronologia degli eventi e degli attributi SMART a fini di verifica.</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>Sviluppo in corso. Questa opzione sarà disponibile a breve.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>Sembra che la versione più recente di Drevane sia già installata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>Il controllo della disponibilità di una versione più recente di Drevane non è riuscito.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>È disponibile una nuova versione di Drevane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Scaricarla?</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operazioni in corso. Se si chiude ora, l&apos;unità resterà in uno stato indeterminato. Continuare comunque?</translation>
    </message>
</context>
</TS>
