<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AboutD</name>
    <message>
        <location filename="../../gui/src/settings/aboutd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drevane</source>
        <translation>Drevane</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Copyright © Drevane Systems. All rights reserved.</source>
        <translation>Copyright © Drevane Systems. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>ConsumerMain</name>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+92"/>
        <source>Health</source>
        <translation>Integridade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utility</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+14"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operações em andamento. Fechar deixará a unidade em estado intermediário. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainpage/consumermain.cpp" line="+86"/>
        <location line="+23"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+27"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+31"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+42"/>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+222"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Submit</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Accept license</source>
        <translation>Aceitar a licença</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Please select a theme from the options below.</source>
        <translation>Selecione um tema entre as opções abaixo.</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Interface</source>
        <translation>Interface</translation>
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
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
</context>
<context>
    <name>DetailWidgetBase</name>
    <message>
        <location filename="../../gui/src/details/detailfill.cpp" line="+82"/>
        <source>No Threshold</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed in Past</source>
        <translation>Falhou no passado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../gui/src/details/detailwidgetbase.cpp" line="+59"/>
        <location line="+20"/>
        <location filename="../../gui/src/details/nvmedetailw.cpp" line="+18"/>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Atributo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normalized</source>
        <translation>Normalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raw</source>
        <translation>Bruto</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Suspensão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Ativo ou ocioso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo mínimo de energia com espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Níveis intermediários de gerenciamento de energia com espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo mínimo de energia sem espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Níveis intermediários de gerenciamento de energia sem espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Desempenho máximo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not Reported</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <location filename="../../gui/src/details/nvmesmartw.cpp" line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation>NVME</translation>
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
        <translation>IEEE_1394</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>em execução</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Retest is not supported for this operation.</source>
        <translation>Não é possível testar de novo nesta operação.</translation>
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
        <translation>Uma nova versão do Drevane está disponível.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Deseja baixá-la?</translation>
    </message>
    <message>
        <location filename="../../gui/src/mainwin/drevanemainwindow.cpp" line="+118"/>
        <source>Something went wrong, please restart the application to continue.</source>
        <translation>Algo deu errado. Reinicie o aplicativo para continuar.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Drevane Test Failed.&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&apos;red&apos;&gt;Teste do Drevane falhou.&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the following &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;Vornake product warranty status depends on how the product is sold. If your drive is an integrated component in another system such as a personal computer, workstation, or file server, contact the system manufacturer for warranty support.</source>
        <translation>Para verificar o status da garantia Vornake e a elegibilidade para substituição e/ou recuperação de dados, clique neste &lt;a href=&apos;https://www.vornake.com/support/warranty-and-replacements/&apos;&gt;link&lt;/a&gt;.&lt;br&gt;&lt;br&gt;O status da garantia dos produtos Vornake depende de como o produto é vendido. Se a sua unidade for um componente integrado de outro sistema, como um computador pessoal, uma estação de trabalho ou um servidor de arquivos, entre em contato com o fabricante do sistema para obter suporte de garantia.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Please wait while setup is complete</source>
        <translation>Aguarde a conclusão da configuração</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operações em andamento. Fechar deixará a unidade em estado intermediário. Deseja continuar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>DriveNaming</name>
    <message>
        <location filename="../../app/src/services/drivenaming.cpp" line="-4"/>
        <source>%1 (namespace %2)</source>
        <extracomment>A drive&apos;s model, then the identifier of the NVMe namespace it is.</extracomment>
        <translation>%1 (espaço de nomes %2)</translation>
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
        <translation>LBA com falha %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/fix.cpp" line="+149"/>
        <source>DST Status Failed with Error %1</source>
        <translation>Status do DST falhou com o erro %1</translation>
    </message>
    <message>
        <location filename="../../app/src/core/generic.cpp" line="+18"/>
        <location filename="../../app/src/core/overwriteerasefull.cpp" line="+76"/>
        <source>Failed LBA Block [%1 : %2]</source>
        <translation>Bloco de LBA com falha [%1 : %2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed LBA Bloak [%1 : %2]</source>
        <translation>Bloco de LBA com falha [%1 : %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/core/selftest.cpp" line="+19"/>
        <source>The self-test routine was aborted by the host.</source>
        <translation>A rotina de autoteste foi interrompida pelo host.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test routine was interrupted by the host with a hardware or software reset.</source>
        <translation>A rotina de autoteste foi interrompida pelo host com uma redefinição de hardware ou software.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A fatal error or unknown test error occurred while the device was executing its self-test routine and the device was unable to complete the self-test routine.</source>
        <translation>Ocorreu um erro fatal ou desconhecido enquanto o dispositivo executava a rotina de autoteste, e o dispositivo não conseguiu concluí-la.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having a test element that failed and the test element that failed is not known.</source>
        <translation>O autoteste foi concluído com falha em um elemento do teste, e não se sabe qual elemento falhou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The self-test completed having the electrical element of the test failed.</source>
        <translation>O autoteste foi concluído com falha no elemento elétrico do teste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having the servo and/or seek test element of the test failed.</source>
        <translation>O autoteste foi concluído com falha no elemento de servo e/ou de busca do teste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed having the read element of the test failed.</source>
        <translation>O autoteste foi concluído com falha no elemento de leitura do teste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The self-test completed having a test element that failed and the device is suspected of having handling damage.</source>
        <translation>O autoteste foi concluído com falha em um elemento do teste, e há suspeita de dano por manuseio no dispositivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The background self-test was aborted by the application client using a SEND DIAGNOSTIC command.</source>
        <translation>O autoteste em segundo plano foi interrompido pelo cliente de aplicação com um comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test routine was aborted by an application client using a method other than a SEND DIAGNOSTIC command.</source>
        <translation>A rotina de autoteste foi interrompida por um cliente de aplicação por um método diferente do comando SEND DIAGNOSTIC.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown error occurred while the device server was processing the self-test and the device server was unable to complete the self-test.</source>
        <translation>Ocorreu um erro desconhecido enquanto o servidor do dispositivo processava o autoteste, e o servidor do dispositivo não conseguiu concluí-lo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The self-test completed with a failure in a test segment, and the test segment that failed is not known.</source>
        <translation>O autoteste foi concluído com falha em um segmento do teste, e não se sabe qual segmento falhou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first segment of the self-test failed.</source>
        <translation>O primeiro segmento do autoteste falhou.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second segment of the self-test failed.</source>
        <translation>O segundo segmento do autoteste falhou.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another segment of the self-test failed.</source>
        <translation>Outro segmento do autoteste falhou.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Reserved Status</source>
        <translation>Status reservado</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Operation was aborted by a Device Self-test command.</source>
        <translation>A operação foi interrompida por um comando Device Self-test.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted by a Controller Level Reset.</source>
        <translation>A operação foi interrompida por uma redefinição no nível do controlador (Controller Level Reset).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation was aborted due to a removal of a namespace from the namespace inventory.</source>
        <translation>A operação foi interrompida devido à remoção de um namespace do inventário de namespaces.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted due to the processing of a Format NVM command.</source>
        <translation>A operação foi interrompida devido ao processamento de um comando Format NVM.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fatal error or unknown test error occurred while the controller was executing the device self-test operation and the operation did not complete.</source>
        <translation>Ocorreu um erro fatal ou desconhecido enquanto o controlador executava a operação de autoteste do dispositivo, e a operação não foi concluída.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation completed with a segment that failed and the segment that failed is not known.</source>
        <translation>A operação foi concluída com falha em um segmento, e não se sabe qual segmento falhou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation completed with one or more failed segments and the first segment that failed is indicated in the Segment Number field.</source>
        <translation>A operação foi concluída com um ou mais segmentos com falha; o primeiro segmento que falhou é indicado no campo Segment Number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operation was aborted for unknown reason.</source>
        <translation>A operação foi interrompida por motivo desconhecido.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unknown Status %1</source>
        <translation>Status desconhecido %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>DST is not completed after %1 time, expected completion time was %2. DST Abort command sent.</source>
        <translation>O DST não foi concluído após %1; o tempo previsto de conclusão era %2. Comando de interrupção do DST enviado.</translation>
    </message>
</context>
<context>
    <name>EventD</name>
    <message>
        <location filename="../../gui/src/history/eventd.ui" line="+17"/>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <location line="+19"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+87"/>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start Date/Time</source>
        <translation>Data/hora inicial</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>End Date/Time</source>
        <translation>Data/hora final</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+20"/>
        <location filename="../../gui/src/history/eventd.cpp" line="+31"/>
        <location line="+2"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <location filename="../../gui/src/history/eventd.cpp" line="-79"/>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Code</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Start Date should be before End Date.</source>
        <translation>A data inicial deve ser anterior à data final.</translation>
    </message>
</context>
<context>
    <name>EventSettingsW</name>
    <message>
        <location filename="../../gui/src/settings/eventsettingsw.ui" line="+32"/>
        <source>Event Polling Frequency</source>
        <translation>Verificação de eventos</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>SMART Polling Frequency</source>
        <translation>Verificação SMART</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+38"/>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>EventSettingsW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>3 hours</source>
        <translation>3 horas</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>5 seconds</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>20 seconds</source>
        <translation>20 segundos</translation>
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
        <translation>Atual</translation>
    </message>
</context>
<context>
    <name>GAdvanceHddDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancehdddiskw.ui" line="+26"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+178"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/gadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Definir LBA máximo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacidade ajustável</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Spin Down</source>
        <translation>Parar rotação</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>GDetailD</name>
    <message>
        <location filename="../../gui/src/details/gdetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Livre:</translation>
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
        <translation>Formatar</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>GFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Browse</source>
        <translation>Procurar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gfirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Selecione um arquivo de firmware</translation>
    </message>
</context>
<context>
    <name>GFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/gfixd.ui" line="+14"/>
        <location line="+60"/>
        <source>Fix All Short</source>
        <translation>Reparar tudo (curto)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CUIDADO: faça backup dos seus dados. A função Reparar tudo repara e substitui blocos defeituosos. Os resultados da recuperação podem variar.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Formatar</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Sector Size</source>
        <translation>Tam. setor</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Protection Information</source>
        <translation>Informações de proteção (PI)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>SCSI Options</source>
        <translation>Opções SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Discard Grown Defect List</source>
        <translation>Descartar lista de defeitos adquiridos (GList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Desativar lista primária (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Certification</source>
        <translation>Desativar certificação</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Parar em erro de leitura da lista</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>NVMe Options</source>
        <translation>Opções NVMe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User Data Erase</source>
        <translation>Apagamento de dados do usuário</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PI Location</source>
        <translation>Posição da PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Secure Erase</source>
        <translation>Apagamento seguro</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA estendido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Buffer separado</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste genérico curto</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Quick Test</source>
        <translation>Teste rápido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Teste rápido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+219"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Testes rápidos</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Extended Tests</source>
        <translation>Testes estendidos</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Fix All</source>
        <translation>Reparar tudo</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>GInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/ginstantsecureerased.ui" line="+14"/>
        <location line="+56"/>
        <source>Instant Secure Erase</source>
        <translation>Apagamento seguro instantâneo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Reparar tudo (longo)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CUIDADO: faça backup dos seus dados. A função Reparar tudo repara e substitui blocos defeituosos. Os resultados da recuperação podem variar.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste genérico longo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Autoteste longo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Gerenciar logs</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select Operation</source>
        <translation>Selecionar operação</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Exportar logs</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Limpar logs</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Selecionar tipo de log</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Logs SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Logs de eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Todos os logs</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Pasta de exportação</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Caminho da pasta de logs</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Unidade selecionada</translation>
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
        <translation>Sobrescrita simples</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: apagamento de blocos</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: sobrescrita</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Definir LBA máximo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CUIDADO: só é possível executar esta operação se os dados do usuário na unidade ocuparem menos do que o espaço livre necessário para a alteração de capacidade.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo atual</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Restaurar capacidade nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Novo LBA máximo</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gsetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Insira um LBA dentro do intervalo de LBA atual</translation>
    </message>
</context>
<context>
    <name>GSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/gspindownd.ui" line="+14"/>
        <location line="+56"/>
        <source>Spin Down</source>
        <translation>Parar rotação</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Esta operação coloca a unidade em modo de baixo consumo de energia. Qualquer operação fará a unidade voltar ao modo normal de operação.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;No caso de um disco rígido, os pratos vão parar de girar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Livre:</translation>
    </message>
</context>
<context>
    <name>GTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/gtunabled.ui" line="+14"/>
        <location line="+50"/>
        <source>Tunable Capacity</source>
        <translation>Capacidade ajustável</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CUIDADO: só é possível executar esta operação se os dados do usuário na unidade ocuparem menos do que o espaço livre necessário para a alteração de capacidade.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Alterar modo para</translation>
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
        <translation>Resumo da alteração</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Novo tamanho</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste de dois minutos</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Apagamento com Write Same</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo atual</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA inicial</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervalo de LBA</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/gwritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Insira um LBA inicial dentro do intervalo de LBA atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Insira um intervalo dentro do intervalo de LBA máximo</translation>
    </message>
</context>
<context>
    <name>LanguageSettingsW</name>
    <message>
        <location filename="../../gui/src/shared/languagelist.cpp" line="+26"/>
        <source>English</source>
        <translation>português</translation>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please enter valid path for folder.</source>
        <translation>Insira um caminho de pasta válido.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Logs exported successfully. Files created are:</source>
        <translation>Logs exportados com sucesso. Arquivos criados:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some of the logs couldn&apos;t be exported. Please check the folder.</source>
        <translation>Não foi possível exportar alguns logs. Verifique a pasta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No logs to be exported.</source>
        <translation>Não há logs para exportar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All history for all the Drives on machine cleared successfully.</source>
        <translation>Todo o histórico de todas as unidades deste computador foi limpo com sucesso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs could not be cleared.</source>
        <translation>Não foi possível limpar os logs.</translation>
    </message>
</context>
<context>
    <name>NotificationDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/notificationdialogbase.cpp" line="+30"/>
        <source>This operation cannot be perfomed on boot drive</source>
        <translation>Esta operação não pode ser executada na unidade de inicialização</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This operation can be performed on only one drive</source>
        <translation>Esta operação só pode ser executada em uma unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This operation is not supported by this drive</source>
        <translation>Esta operação não é suportada por esta unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported by tool</source>
        <translation>Esta operação não é suportada pela ferramenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some operation already in progress on drive</source>
        <translation>Já há uma operação em andamento na unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This operation is not supported</source>
        <translation>Esta operação não é suportada</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrição da unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome do driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versão do driver</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NVMe</source>
        <translation>NVMe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Vendor Id</source>
        <translation>ID forn. PCIe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PCIe Sub System Vendor Id</source>
        <translation>ID forn. subsistema PCIe</translation>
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
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OAdvanceSsdDiskW</name>
    <message>
        <location filename="../../gui/src/tiles/oadvancessddiskw.ui" line="+20"/>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Definir LBA máximo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Tunable Capacity</source>
        <translation>Capacidade ajustável</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spin Down</source>
        <translation>Parar rotação</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>ODetailD</name>
    <message>
        <location filename="../../gui/src/details/odetaild.ui" line="+4"/>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free :</source>
        <translation>Livre:</translation>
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
        <translation>Formatar</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>OFirmwareDownloadD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.ui" line="+14"/>
        <location line="+60"/>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Browse</source>
        <translation>Procurar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/ofirmwaredownloadd.cpp" line="+18"/>
        <source>Select a Firmware File</source>
        <translation>Selecione um arquivo de firmware</translation>
    </message>
</context>
<context>
    <name>OFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/ofixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Short</source>
        <translation>Reparar tudo (curto)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CUIDADO: faça backup dos seus dados. A função Reparar tudo repara e substitui blocos defeituosos. Os resultados da recuperação podem variar.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Formatar</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Protection Information</source>
        <translation>Informações de proteção (PI)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Sector Size</source>
        <translation>Tam. setor</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>SCSI Options</source>
        <translation>Opções SCSI</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Disable Certification</source>
        <translation>Desativar certificação</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stop On List Read Error</source>
        <translation>Parar em erro de leitura da lista</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Disable Primary List</source>
        <translation>Desativar lista primária (PList)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Discard Grown Defect List</source>
        <translation>Descartar lista de defeitos adquiridos (GList)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>User Data Erase</source>
        <translation>Apagamento de dados do usuário</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Crypto Erase</source>
        <translation>Apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Secure Erase</source>
        <translation>Apagamento seguro</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>PI Location</source>
        <translation>Posição da PI</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Beginning</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extended LBA</source>
        <translation>LBA estendido</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Separate Buffer</source>
        <translation>Buffer separado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>NVMe Options</source>
        <translation>Opções NVMe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste genérico curto</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Discos</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Quick Test</source>
        <translation>Teste rápido</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Life</source>
        <translation>Vida útil</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>TBW</source>
        <translation>TBW</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Quick Test</source>
        <translation>Teste rápido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Drive Details</source>
        <translation>Detalhes da unidade</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Retest</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Testes rápidos</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Extended Tests</source>
        <translation>Testes estendidos</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Fix All</source>
        <translation>Reparar tudo</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Select drives to run tests</source>
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
</context>
<context>
    <name>OInstantSecureEraseD</name>
    <message>
        <location filename="../../gui/src/dialogs/oinstantsecureerased.ui" line="+14"/>
        <location line="+44"/>
        <source>Instant Secure Erase</source>
        <translation>Apagamento seguro instantâneo</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PSID</source>
        <translation>PSID</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
</context>
<context>
    <name>OLongFixD</name>
    <message>
        <location filename="../../gui/src/dialogs/olongfixd.ui" line="+14"/>
        <location line="+58"/>
        <source>Fix All Long</source>
        <translation>Reparar tudo (longo)</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.</source>
        <translation>CUIDADO: faça backup dos seus dados. A função Reparar tudo repara e substitui blocos defeituosos. Os resultados da recuperação podem variar.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste genérico longo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Autoteste longo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Gerenciar logs</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Select Operation</source>
        <translation>Selecionar operação</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Export Logs</source>
        <translation>Exportar logs</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clear Logs</source>
        <translation>Limpar logs</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select Log Type</source>
        <translation>Selecionar tipo de log</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SMART Logs</source>
        <translation>Logs SMART</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Event Logs</source>
        <translation>Logs de eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>All Logs</source>
        <translation>Todos os logs</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export Log Directory</source>
        <translation>Pasta de exportação</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Log Directory Path</source>
        <translation>Caminho da pasta de logs</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Unidade selecionada</translation>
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
        <translation>Sobrescrita simples</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: apagamento de blocos</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sanitize: sobrescrita</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Este apagamento Sanitize continua após desligar e religar a unidade e não pode ser interrompido. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Definir LBA máximo</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CUIDADO: só é possível executar esta operação se os dados do usuário na unidade ocuparem menos do que o espaço livre necessário para a alteração de capacidade.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo atual</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Restore Native capacity</source>
        <translation>Restaurar capacidade nativa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>New Max LBA</source>
        <translation>Novo LBA máximo</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/osetmaxlbad.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter LBA within Current LBA Range</source>
        <translation>Insira um LBA dentro do intervalo de LBA atual</translation>
    </message>
</context>
<context>
    <name>OSpinDownD</name>
    <message>
        <location filename="../../gui/src/dialogs/ospindownd.ui" line="+14"/>
        <location line="+44"/>
        <source>Spin Down</source>
        <translation>Parar rotação</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Esta operação coloca a unidade em modo de baixo consumo de energia. Qualquer operação fará a unidade voltar ao modo normal de operação.&lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:12pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;No caso de um disco rígido, os pratos vão parar de girar.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Test Results</source>
        <translation>Resultados dos testes</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Free :</source>
        <translation>Livre:</translation>
    </message>
</context>
<context>
    <name>OTunableD</name>
    <message>
        <location filename="../../gui/src/dialogs/otunabled.ui" line="+14"/>
        <location line="+38"/>
        <source>Tunable Capacity</source>
        <translation>Capacidade ajustável</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>CAUTION You can perform this operation only if the user data on the drive is less than the free space needed for the capacity change.</source>
        <translation>CUIDADO: só é possível executar esta operação se os dados do usuário na unidade ocuparem menos do que o espaço livre necessário para a alteração de capacidade.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Change mode to</source>
        <translation>Alterar modo para</translation>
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
        <translation>Resumo da alteração</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>New Size</source>
        <translation>Novo tamanho</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Teste de dois minutos</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Apagamento com Write Same</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>This operation will erase all data on the selected drive. Are you sure you want to erase the drive?</source>
        <translation>Esta operação apagará todos os dados da unidade selecionada. Tem certeza de que deseja apagar a unidade?</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Current Max LBA</source>
        <translation>LBA máximo atual</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Starting LBA</source>
        <translation>LBA inicial</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>LBA Range</source>
        <translation>Intervalo de LBA</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Selected Drive</source>
        <translation>Unidade selecionada</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../gui/src/dialogs/owritesameerased.cpp" line="+17"/>
        <source>Invalid Entry</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter Start LBA within Current LBA Range</source>
        <translation>Insira um LBA inicial dentro do intervalo de LBA atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Range within Max LBA Range</source>
        <translation>Insira um intervalo dentro do intervalo de LBA máximo</translation>
    </message>
</context>
<context>
    <name>OperationInformation</name>
    <message>
        <location filename="../../app/include/utils/operationinformation.h" line="+27"/>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Short</source>
        <translation>Reparar tudo (curto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix All Long</source>
        <translation>Reparar tudo (longo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Apagamento seguro instantâneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Teste genérico longo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Self Test</source>
        <translation>Autoteste longo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Max LBA</source>
        <translation>Definir LBA máximo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Teste genérico curto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Self Test</source>
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescrita simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spin Down</source>
        <translation>Parar rotação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunable Capacity</source>
        <translation>Capacidade ajustável</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two Minute Test</source>
        <translation>Teste de dois minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Apagamento com Write Same</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: apagamento de blocos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Selected drive is boot drive</source>
        <translation>A unidade selecionada é a unidade de inicialização</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partial log extracted</source>
        <translation>Log extraído parcialmente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple drives selected for operation</source>
        <translation>Várias unidades selecionadas para a operação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation not supported by drive</source>
        <translation>Operação não suportada pela unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tool cannot process this operation</source>
        <translation>A ferramenta não pode processar esta operação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation already in progress</source>
        <translation>Operação já em andamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation aborted as tool has been closed</source>
        <translation>Operação interrompida porque a ferramenta foi fechada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid parameters for operation</source>
        <translation>Parâmetros inválidos para a operação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read LBA error count exceeded</source>
        <translation>Limite de erros de leitura de LBA excedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA count exceeded</source>
        <translation>Limite de LBAs a reparar excedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repair LBA failed</source>
        <translation>Falha ao reparar o LBA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST aborted</source>
        <translation>Autoteste interrompido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST not started</source>
        <translation>Autoteste não iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST failed</source>
        <translation>Autoteste falhou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No valid error LBA found</source>
        <translation>Nenhum LBA com erro válido encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file</source>
        <translation>Arquivo inválido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Failed To Start</source>
        <translation>Falha ao iniciar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Started</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aborted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Passed</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>OperationWidgetBase</name>
    <message>
        <location filename="../../gui/src/pages/pagebuttons.cpp" line="+7"/>
        <source>Short Self Test</source>
        <translation>Autoteste curto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short Generic Test</source>
        <translation>Teste genérico curto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long Self Test</source>
        <translation>Autoteste longo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Long Generic Test</source>
        <translation>Teste genérico longo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Minute Generic Test</source>
        <translation>Teste genérico de 2 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Long</source>
        <translation>Longo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short</source>
        <translation>Curto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sanitize Crypto Erase</source>
        <translation>Sanitize: apagamento criptográfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Secure Erase</source>
        <translation>Apagamento seguro instantâneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sanitize Block Erase</source>
        <translation>Sanitize: apagamento de blocos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sanitize Overwrite</source>
        <translation>Sanitize: sobrescrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple Overwrite</source>
        <translation>Sobrescrita simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write Same Erase</source>
        <translation>Apagamento com Write Same</translation>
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
        <translation>Selecione as unidades para executar os testes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drive(s) selected</source>
        <translation>unidade(s) selecionada(s)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Refresh is in progress</source>
        <translation>Atualização em andamento</translation>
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
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>RegisterEvent</name>
    <message>
        <location filename="../../app/src/services/eventtexts.cpp" line="+12"/>
        <source>Device password Attempt Counter has exceeded.</source>
        <translation>O contador de tentativas de senha do dispositivo foi excedido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The maximum number of unlock attempt has exhausted. Please check the password you are using. If you are using recovery password to unlock the drive, make sure the drive master password capability bit is set properly to accept the recovery password.</source>
        <translation>O número máximo de tentativas de desbloqueio se esgotou. Verifique a senha que você está usando. Se estiver usando a senha de recuperação para desbloquear a unidade, verifique se o bit de capacidade da senha mestra da unidade está definido corretamente para aceitar a senha de recuperação.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Device password Attempt Counter has been reset.</source>
        <translation>O contador de tentativas de senha do dispositivo foi redefinido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password lock has been cleared. The user or recovery password may now be used.</source>
        <translation>O bloqueio por senha foi removido. A senha de usuário ou a senha de recuperação já pode ser usada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>APM is disabled.</source>
        <translation>APM desativado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM is enabled.</source>
        <translation>APM ativado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Added</source>
        <translation>Dispositivo adicionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device Removed</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device power state has changed to</source>
        <translation>O estado de energia do dispositivo mudou para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device security state has changed to</source>
        <translation>O estado de segurança do dispositivo mudou para</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current APM Level is</source>
        <translation>O nível de APM atual é</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level has changed to</source>
        <translation>O nível de APM mudou para</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standby</source>
        <translation>Espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sleep</source>
        <translation>Suspensão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Or Idle</source>
        <translation>Ativo ou ocioso</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+46"/>
        <location line="+37"/>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>The power management state changed to Active. The disk was in a power saving mode and now it is consuming the full power.</source>
        <translation>O estado de gerenciamento de energia mudou para Ativo. O disco estava em modo de economia de energia e agora está consumindo energia total.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Idle. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>O estado de gerenciamento de energia mudou para Ocioso. O disco entrou em modo de economia de energia. Qualquer acesso fará a unidade voltar ao estado Ativo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The power management state changed to Standby. The disk has entered a power saving mode. Any access will bring the drive back to the Active state.</source>
        <translation>O estado de gerenciamento de energia mudou para Espera. O disco entrou em modo de economia de energia. Qualquer acesso fará a unidade voltar ao estado Ativo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The operating system has sent a command to put the disk in a power saving mode.</source>
        <translation>O sistema operacional enviou um comando para colocar o disco em modo de economia de energia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The operating system has sent a command to bring the disk out of power saving.</source>
        <translation>O sistema operacional enviou um comando para tirar o disco do modo de economia de energia.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Something has prevent this program from reading the power state.</source>
        <translation>Algo impediu este programa de ler o estado de energia.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SEC1 - security disabled, not locked, not frozen</source>
        <translation>SEC1 - segurança desativada, não bloqueado, não congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC2 - security disabled, not locked, frozen</source>
        <translation>SEC2 - segurança desativada, não bloqueado, congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC4 - security enabled, locked, not frozen</source>
        <translation>SEC4 - segurança ativada, bloqueado, não congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC5 - security enabled, not locked, not frozen</source>
        <translation>SEC5 - segurança ativada, não bloqueado, não congelado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEC6 - security enabled, not locked, frozen</source>
        <translation>SEC6 - segurança ativada, não bloqueado, congelado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device security state has changed to SEC1.</source>
        <translation>O estado de segurança do dispositivo mudou para SEC1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC2.</source>
        <translation>O estado de segurança do dispositivo mudou para SEC2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC4.</source>
        <translation>O estado de segurança do dispositivo mudou para SEC4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC5.</source>
        <translation>O estado de segurança do dispositivo mudou para SEC5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to SEC6.</source>
        <translation>O estado de segurança do dispositivo mudou para SEC6.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device security state has changed to Unknown.</source>
        <translation>O estado de segurança do dispositivo mudou para Desconhecido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption with Standby</source>
        <translation>Consumo mínimo de energia com espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels with Standby</source>
        <translation>Níveis intermediários de gerenciamento de energia com espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum power consumption without Standby</source>
        <translation>Consumo mínimo de energia sem espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intermediate power management levels without Standby</source>
        <translation>Níveis intermediários de gerenciamento de energia sem espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum performance</source>
        <translation>Desempenho máximo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SMART overall-health assessment test result PASSED, but at least one of the SMART attributes breached the threshold in the past.</source>
        <translation>Resultado da avaliação geral de integridade SMART: PASSED, mas pelo menos um dos atributos SMART ultrapassou o limite no passado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk is operating correctly now. Log shows a previous error condition.</source>
        <translation>O disco está funcionando corretamente agora. O log mostra uma condição de erro anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health assessment test result FAILED, Disk failure is expected soon.</source>
        <translation>Resultado da avaliação geral de integridade SMART: FAILED. Uma falha do disco é esperada em breve.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that may cause the disk to fail soon.</source>
        <translation>O disco detectou uma condição de hardware que pode fazê-lo falhar em breve.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SMART overall-health assessment test result FAILED as at least one of the SMART attributes breached the threshold.</source>
        <translation>Resultado da avaliação geral de integridade SMART: FAILED, pois pelo menos um dos atributos SMART ultrapassou o limite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk has detected a hardware condition that is out of operating range.</source>
        <translation>O disco detectou uma condição de hardware fora da faixa de operação.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SMART overall-health status is Unknown.</source>
        <translation>O status geral de integridade SMART é desconhecido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to read the disk status.</source>
        <translation>Não foi possível ler o status do disco.</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrição da unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamanho do setor lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamanho do setor físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máximo nativo</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAS</source>
        <translation>SAS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocidades de interface SAS suportadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versão SAS suportada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocidade negociada da interface SAS</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS suportado</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Segurança suportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Segurança ativada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Segurança bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrição da unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamanho do setor lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamanho do setor físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máximo nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome do driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versão do driver</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCSI</source>
        <translation>SCSI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Interface Speeds Supported</source>
        <translation>Velocidades de interface SAS suportadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Version Supported</source>
        <translation>Versão SAS suportada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SAS Interface Speed</source>
        <translation>Velocidade negociada da interface SAS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SAS Link Power State</source>
        <translation>Estado de energia do link SAS</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Estado de energia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS suportado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Estado do APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Nível de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Estado do PUIS</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Segurança suportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Segurança ativada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Segurança bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrição da unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamanho do setor lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamanho do setor físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máximo nativo</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocidades de interface SATA suportadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versão ATA suportada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocidade negociada da interface SATA</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS suportado</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Segurança suportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Segurança ativada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Segurança bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Description</source>
        <translation>Descrição da unidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form Factor</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WWN</source>
        <translation>WWN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Used Space</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free Space</source>
        <translation>Espaço livre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Logical Sector Size (B)</source>
        <translation>Tamanho do setor lógico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Physical Sector Size (B)</source>
        <translation>Tamanho do setor físico (B)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max LBA</source>
        <translation>LBA máximo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Native Max LBA</source>
        <translation>LBA máximo nativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Driver Name</source>
        <translation>Nome do driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Driver Version</source>
        <translation>Versão do driver</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drive Type</source>
        <translation>Tipo de unidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SATA</source>
        <translation>SATA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface Type</source>
        <translation>Tipo de interface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NCQ</source>
        <translation>NCQ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Interface Speeds Supported</source>
        <translation>Velocidades de interface SATA suportadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ATA Version Supported</source>
        <translation>Versão ATA suportada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negotiated SATA Interface Speed</source>
        <translation>Velocidade negociada da interface SATA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SATA Link Power State</source>
        <translation>Estado de energia do link SATA</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power State</source>
        <translation>Estado de energia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power On Hours</source>
        <translation>Horas ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Capabilities</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Supported</source>
        <translation>APM suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS Supported</source>
        <translation>PUIS suportado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM State</source>
        <translation>Estado do APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>APM Level</source>
        <translation>Nível de APM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PUIS State</source>
        <translation>Estado do PUIS</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Supported</source>
        <translation>Segurança suportada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Enabled</source>
        <translation>Segurança ativada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCG Supported</source>
        <translation>TCG suportado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security Locked</source>
        <translation>Segurança bloqueada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frozen</source>
        <translation>Congelado</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location filename="../../gui/src/settings/settingsd.cpp" line="+33"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The setting could not be saved. It holds until the program is closed.</source>
        <translation>Não foi possível salvar a configuração. Ela vale até o programa ser fechado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Language is already selected.</source>
        <translation>Este idioma já está selecionado.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Theme is already selected.</source>
        <translation>Este tema já está selecionado.</translation>
    </message>
</context>
<context>
    <name>TestResultDialogBase</name>
    <message>
        <location filename="../../gui/src/history/testresultdialogbase.cpp" line="+46"/>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Ativo</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select a theme from the options below.</source>
        <translation>Selecione um tema entre as opções abaixo.</translation>
    </message>
</context>
<context>
    <name>TunableDialogBase</name>
    <message>
        <location filename="../../gui/src/dialogs/tunabledialogbase.cpp" line="+51"/>
        <source>Performance Optimized</source>
        <translation>Otimizado para desempenho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Performance Optimized Mode: Increase your random write performance. Less capacity will be available.</source>
        <translation>Modo otimizado para desempenho: aumenta o desempenho de gravação aleatória. Haverá menos capacidade disponível.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Capacity Optimized</source>
        <translation>Otimizado para capacidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Capacity Optimized Mode: Increase your capacity to store all your data. Your random performance may be affected.</source>
        <translation>Modo otimizado para capacidade: aumenta a capacidade para armazenar todos os seus dados. O desempenho aleatório pode ser afetado.</translation>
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
        <translation>Atualizar ferramenta</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A link to upgrades to this tool.</source>
        <translation>Um link para atualizações desta ferramenta.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Create Bootable</source>
        <translation>Criar USB inicializável</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.</source>
        <translation>Criar USB inicializável gera uma unidade USB inicializável que executa uma versão Linux do Drevane.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Orrindale</source>
        <translation>Orrindale</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and backing up your data. This feature is only available on Windows.</source>
        <translation>Um link para o software Orrindale, que cria e formata partições, permite clonar dados para uma nova unidade e fazer backup dos seus dados. Este recurso só está disponível no Windows.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Manage Logs</source>
        <translation>Gerenciar logs</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The operation manages the event and SMART attribute history data for audit purposes.</source>
        <translation>A operação gerencia o histórico de eventos e de atributos SMART para fins de auditoria.</translation>
    </message>
    <message>
        <location filename="../../gui/src/utility/utilityw.cpp" line="+95"/>
        <source>Development is in progress. This option will be available soon.</source>
        <translation>Em desenvolvimento. Esta opção estará disponível em breve.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Seems Like latest version of Drevane already installed.</source>
        <translation>Parece que a versão mais recente do Drevane já está instalada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The check for a newer version of Drevane failed.</source>
        <translation>Falha ao verificar se há uma versão mais recente do Drevane.</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/releaseoffer.cpp" line="-3"/>
        <source>A new version of Drevane is available.</source>
        <translation>Uma nova versão do Drevane está disponível.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to download it?</source>
        <translation>Deseja baixá-la?</translation>
    </message>
    <message>
        <location filename="../../gui/src/shared/closequestion.cpp" line="+4"/>
        <source>Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?</source>
        <translation>Operações em andamento. Fechar deixará a unidade em estado intermediário. Deseja continuar mesmo assim?</translation>
    </message>
</context>
</TS>
