// USB quirk rows of the maker's own enclosures, of its brands Pruva and Dunmir and of the
// Tavelin vendor. The product IDs, and the profiles of the maker's products not shared with
// others, are the maker's table; each row's fields follow the maker's bridge qualification.
#include "maker_ids.h"
#include "identify/passthrough_quirk_profile.h"

namespace
{
// Bit unions, so a row can OR one of them with further flags in a single scsi() call. The names
// list the read/write flags a set holds; a size missing from the name is not set by that row, as
// with Q_RW12 in RW_6_10_16.
constexpr uint32_t RW_ALL = Q_RW6 | Q_RW10 | Q_RW12 | Q_RW16;
// Leaves out Q_RW12. Leaving a flag out and clearing it are separate steps: the Tavelin row 0x4002
// uses this set and also passes Q_RW12 to clear_Scsi().
constexpr uint32_t RW_6_10_16 = Q_RW6 | Q_RW10 | Q_RW16;
// Holds neither Q_RW6 nor Q_RW12. Tavelin 0x4003 clears both of these explicitly, while 0x4004
// clears just Q_RW6, so check the clear_Scsi() call as well when comparing rows that share this
// set.
constexpr uint32_t RW_10_16 = Q_RW10 | Q_RW16;
// RW_ALL without Q_RW6. Changing this constant changes six of the maker's rows at once: 0x1AA5,
// 0x1AA6, 0x1B05, 0x1B13, 0x1B1F and 0x1B27.
constexpr uint32_t RW_10_12_16 = Q_RW10 | Q_RW12 | Q_RW16;
// Has no Q_RW16. The profiles built on it (MAKER_14_NDMA, Dunmir 0x3003, 0x1B11 and 0x1B20) also
// share Q_UNA and an mxfer value of 65536.
constexpr uint32_t RW_10_12 = Q_RW10 | Q_RW12;
// Used by two of the maker's rows, 0x1AA0 and 0x1B17; neither of them names Q_RW12 or Q_RW16.
constexpr uint32_t RW_6_10 = Q_RW6 | Q_RW10;
// Joins two flags that no row in this table sets apart from each other. A_RSIE is not part of the
// pair and has to be added by name, as Tavelin 0x4001, 0x4002 and 0x4004 do.
constexpr uint32_t RS_RSTD = A_RS | A_RSTD;

// Starting point for the SAT rows. The object is constant, so SAT.tur(34) cannot alter it and
// yields a separate profile for the next call in the chain; that is why many rows can start from
// the same SAT without affecting one another. The method matters later: minimal and full discovery
// test the recorded passthrough type with is_Ata_Passthrough() before they look for an ATA drive.
constexpr quirkProfile SAT = quirk_Profile(ATA_PASSTHROUGH_SAT);
// For bridges that get no command wrapping. The three rows built on it (Pruva 0x6301, Dunmir
// 0x3001 and the maker's 0x1AA0) therefore describe the SCSI side alone and call neither ata() nor
// mptxfer().
constexpr quirkProfile NO_PASSTHROUGH = quirk_Profile(PASSTHROUGH_NONE);

// Every row under the maker's vendor ID also carries this one (set before the lookup too).
constexpr uint32_t MAKER = Q_NO_ATA_INFO_VPD;

// Fallback for a product without a row. It is the one profile here that starts from
// quirk_Profile_Keeping_Method() and so names no passthrough method: nothing is known about the
// bridge, and the method is left to the probing that follows. It is also the one profile that
// passes a flag to clear_Ata(), so A_CHK is actively cleared and not just left unset. Keep
// method-specific settings out of it, since it is applied to hardware that no row describes.
constexpr quirkProfile DEFAULT_PROFILE = quirk_Profile_Keeping_Method()
                                             .tur(33)
                                             .scsi(Q_UNA | RW_10_16 | Q_NLPS | Q_NRSUPOP | Q_SECPROT | MAKER)
                                             .mxfer(524288)
                                             .ata(RS_RSTD)
                                             .clear_Ata(A_CHK)
                                             .mptxfer(130560);

// ---- Tavelin ----
constexpr uint32_t TAV = TAVELIN_USB_VENDOR_ID;

// ---- Pruva ----
constexpr uint32_t PRU = PRUVA_USB_VENDOR_ID;
// Shared by Pruva 0x6001 to 0x6003. It equals MAKER_33_NMP except for 34 in place of 33 and the
// absent MAKER flag, which belongs to rows under the maker's own vendor ID.
constexpr quirkProfile PRUVA_SAT_34 = SAT.tur(34)
                                          .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP)
                                          .mxfer(524288)
                                          .ata(RS_RSTD | A_CHK | A_TPID)
                                          .mptxfer(130560);
// Its product IDs come from PRUVA_RULE_K_PRODUCT_IDS, and the table names elements 0, 1 and 2 one
// by one. An ID added to that array gets no row by itself; it needs its own line in the table. The
// two sizes differ widely: mxfer is 524288 and mptxfer 512, a ratio of 1024 to 1, so one must not
// be used for the other.
constexpr quirkProfile PRUVA_RULE_K =
    SAT.tur(15).scsi(RW_ALL | Q_NLP | Q_NRSUPOP | Q_SECPROT).mxfer(524288).ata(A_CHK | A_NDMA | A_TPID).mptxfer(512);
// Same settings as MAKER_ATA28 without the MAKER flag. The two are separate constants, so a change
// that should reach both brands has to be made in both places. mptxfer(0) is passed explicitly
// here, unlike in rows that leave the call out.
constexpr quirkProfile PRUVA_ATA28 =
    SAT.tur(7).scsi(RW_ALL | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT).mxfer(524288).ata(A_NDMA | A_ATA28).mptxfer(0);

// ---- Dunmir ----
constexpr uint32_t DUN = DUNMIR_USB_VENDOR_ID;

// ---- The maker: profiles shared by several products ----
constexpr uint32_t VOR = VORNAKE_USB_VENDOR_ID;
// Serves five products, 0x1A01 to 0x1A05. To change one of them alone, give its row its own
// profile; editing this constant changes all five.
constexpr quirkProfile MAKER_ATA28 = SAT.tur(7)
                                         .scsi(RW_ALL | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
                                         .mxfer(524288)
                                         .ata(A_NDMA | A_ATA28)
                                         .mptxfer(0);
// MAKER_34 plus Q_UNA, with every other field equal. The flag is the whole reason for two
// profiles, so a product moved between 0x1A10 to 0x1A13 and 0x1A50 to 0x1A51 gains or loses just
// that.
constexpr quirkProfile MAKER_34_UNA = SAT.tur(34)
                                          .scsi(Q_UNA | RW_6_10_16 | Q_NMP | Q_NLP | Q_NLPS | Q_NRSUPOP | MAKER)
                                          .mxfer(524288)
                                          .ata(RS_RSTD | A_CHK | A_TPID)
                                          .mptxfer(130560);
// Close to other profiles with 33 but not interchangeable with them: row 0x1B0D has Q_NLPS where
// this one has Q_NLP, and Pruva 0x6303 lacks A_TPID as well as MAKER.
constexpr quirkProfile MAKER_33_NMP = SAT.tur(33)
                                          .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
                                          .mxfer(524288)
                                          .ata(RS_RSTD | A_CHK | A_TPID)
                                          .mptxfer(130560);
// Compared with MAKER_33_NMP it adds Q_RW12 and has Q_NLPS in place of Q_NMP and Q_NLP. Row 0x1B2A
// differs from it by Q_SECPROT and by using tur_Value_Only(), which keeps TEST UNIT READY after
// failures off.
constexpr quirkProfile MAKER_33_NLPS =
    SAT.tur(33).scsi(RW_ALL | Q_NLPS | Q_NRSUPOP | MAKER).mxfer(524288).ata(RS_RSTD | A_CHK | A_TPID).mptxfer(130560);
// Built from its own method and not from SAT, because these bridges wrap ATA commands in another
// way. It names no read/write flag at all, and mxfer and mptxfer are the same 65536.
constexpr quirkProfile MAKER_CYPRESS = quirk_Profile(ATA_PASSTHROUGH_CYPRESS)
                                           .tur(6)
                                           .scsi(Q_NVPD | Q_NLP | Q_NRSUPOP | Q_PRESCSI2 | MAKER)
                                           .mxfer(65536)
                                           .ata(A_NDMA | A_ATA28)
                                           .mptxfer(65536);
// The base form of MAKER_34_UNA, for bridges that do not need Q_UNA. Its mptxfer value, 130560, is
// 255 * 512 and so 512 below the 131072 that rows 0x1B04, 0x1B18 and 0x1B29 use; do not round one
// to the other.
constexpr quirkProfile MAKER_34 = SAT.tur(34)
                                      .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NLPS | Q_NRSUPOP | MAKER)
                                      .mxfer(524288)
                                      .ata(RS_RSTD | A_CHK | A_TPID)
                                      .mptxfer(130560);
// The one shared profile with A_SCTSM; the other rows that need this flag (Tavelin 0x4001 and
// 0x4003, the maker's 0x1B11 and 0x1B1F) set it themselves. Q_RW10 is its single read/write flag.
constexpr quirkProfile MAKER_15_SCTSM = SAT.tur(15)
                                            .scsi(Q_UNA | Q_RW10 | Q_NLP | Q_NMSP | Q_NRSUPOP | MAKER)
                                            .mxfer(65536)
                                            .ata(A_SCTSM | RS_RSTD | A_TSPIU | A_CHK)
                                            .mptxfer(65536);
// Combines A_NDMA with RS_RSTD, which no other profile in the table does. Row 0x1B20 looks
// similar, with the same 14 and the same sizes, but it leaves RS_RSTD out, so do not merge the
// two.
constexpr quirkProfile MAKER_14_NDMA = SAT.tur(14)
                                           .scsi(Q_UNA | RW_10_12 | Q_NVPD | Q_NMP | Q_NLPS | Q_NRSUPOP | MAKER)
                                           .mxfer(65536)
                                           .ata(RS_RSTD | A_TSPIU | A_CHK | A_NDMA)
                                           .mptxfer(65536);
// Sets A_CHK as its single ATA flag. Pruva 0x6304 has the same number, SCSI set and sizes apart
// from MAKER, but adds RS_RSTD.
constexpr quirkProfile MAKER_11 =
    SAT.tur(11).scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER).mxfer(524288).ata(A_CHK).mptxfer(130560);
// For NVMe drives behind a USB bridge, so it also corrects the drive type. While that type stays
// NVME_DRIVE, full discovery skips the SAT check, and try_Nvme_Bridge() goes on to the NVMe
// identification when the recorded method counts as an NVMe bridge. Like Pruva 0x6401, which also
// sets the drive type, it gives no mptxfer value.
constexpr quirkProfile MAKER_ASMEDIA_NVME = quirk_Profile(NVME_PASSTHROUGH_ASMEDIA)
                                                .tur(33)
                                                .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
                                                .mxfer(524288)
                                                .ata(A_NA1)
                                                .drive(NVME_DRIVE);

// Searched from top to bottom by vendor and product ID, and the first match wins. Order therefore
// matters just for a repeated pair: if a rule K ID were equal to 0x6001, the earlier PRUVA_SAT_34
// row would hide it. A new row under VOR must OR in MAKER itself, either directly or through a
// shared profile, as nothing in the table adds it. The array is constexpr, so each row has to be a
// constant expression.
constexpr quirkEntry MAKER_USB_QUIRKS[] = {
    // Tavelin
    {TAV, 0x4001,
     SAT.tur(14)
         .scsi(Q_RW10 | Q_NVPD | Q_NLP | Q_NRSUPOP | Q_PRESCSI2)
         .clear_Scsi(Q_RW6 | Q_RW12 | Q_RW16)
         .mxfer(65536)
         .ata(A_SCTSM | RS_RSTD | A_RSIE | A_TSPIU)
         .mptxfer(65536)},
    {TAV, 0x4002,
     SAT.tur(33)
         .scsi(RW_6_10_16 | Q_NLP | Q_NRSUPOP | Q_SECPROT | Q_SECPROTI512)
         .clear_Scsi(Q_RW12)
         .mxfer(524288)
         .ata(RS_RSTD | A_RSIE)
         .mptxfer(130560)},
    {TAV, 0x4003,
     SAT.tur(14)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP)
         .clear_Scsi(Q_RW6 | Q_RW12)
         .mxfer(524288)
         .ata(A_SCTSM | RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(524288)},
    {TAV, 0x4004,
     SAT.tur(16)
         .scsi(RW_10_16 | Q_NVPD | Q_NLP | Q_NRSUPOP)
         .clear_Scsi(Q_RW6)
         .mxfer(524288)
         .ata(RS_RSTD | A_RSIE | A_TSPIU)
         .mptxfer(523776)},

    // Pruva
    {PRU, 0x6001, PRUVA_SAT_34},
    {PRU, 0x6002, PRUVA_SAT_34},
    {PRU, 0x6003, PRUVA_SAT_34},
    {PRU, PRUVA_RULE_K_PRODUCT_IDS[0], PRUVA_RULE_K},
    {PRU, PRUVA_RULE_K_PRODUCT_IDS[1], PRUVA_RULE_K},
    {PRU, PRUVA_RULE_K_PRODUCT_IDS[2], PRUVA_RULE_K},
    {PRU, 0x6201, PRUVA_ATA28},
    {PRU, 0x6202, PRUVA_ATA28},
    {PRU, 0x6301, NO_PASSTHROUGH.tur(13).scsi(RW_ALL | Q_NLP | Q_SUPSOP | Q_REPALLOP).mxfer(524288)},
    {PRU, 0x6302,
     SAT.tur(13)
         .scsi(RW_10_16 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP)
         .mxfer(65536)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {PRU, 0x6303,
     SAT.tur(33).scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP).mxfer(524288).ata(RS_RSTD | A_CHK).mptxfer(130560)},
    {PRU, 0x6304,
     SAT.tur(11).scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP).mxfer(524288).ata(RS_RSTD | A_CHK).mptxfer(130560)},
    {PRU, 0x6401,
     quirk_Profile(NVME_PASSTHROUGH_JMICRON)
         .tur(13)
         .scsi(RW_ALL | Q_NLPS | Q_NRSUPOP | Q_SECPROT)
         .clear_Scsi(Q_SECPROTI512)
         .mxfer(524288)
         .ata(A_NA1)
         .drive(NVME_DRIVE)},

    // Dunmir
    {DUN, 0x3001, NO_PASSTHROUGH.tur(13).scsi(Q_RW10 | Q_NLP | Q_NRSUPOP | Q_PRESCSI2)},
    {DUN, 0x3002,
     SAT.tur(10)
         .scsi(Q_UNA | RW_ALL | Q_NVPD | Q_NLPS | Q_NMSP | Q_SUPSOP | Q_REPALLOP | Q_SECPROT)
         .mxfer(65536)
         .ata(A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {DUN, 0x3003,
     SAT.tur(13)
         .scsi(Q_UNA | RW_10_12 | Q_NLPS | Q_NMSP | Q_NRSUPOP)
         .mxfer(65536)
         .ata(A_TSPIU | A_CHK | A_NDMA)
         .mptxfer(65536)},
    {DUN, 0x3004,
     SAT.tur(15).scsi(Q_RW10 | Q_NLP | Q_NMSP | Q_NRSUPOP).mxfer(65536).ata(RS_RSTD | A_CHK | A_SPIO).mptxfer(65536)},

    // The maker: products sharing a profile
    {VOR, 0x1A01, MAKER_ATA28},
    {VOR, 0x1A02, MAKER_ATA28},
    {VOR, 0x1A03, MAKER_ATA28},
    {VOR, 0x1A04, MAKER_ATA28},
    {VOR, 0x1A05, MAKER_ATA28},
    {VOR, 0x1A10, MAKER_34_UNA},
    {VOR, 0x1A11, MAKER_34_UNA},
    {VOR, 0x1A12, MAKER_34_UNA},
    {VOR, 0x1A13, MAKER_34_UNA},
    {VOR, 0x1A20, MAKER_33_NMP},
    {VOR, 0x1A21, MAKER_33_NMP},
    {VOR, 0x1A22, MAKER_33_NMP},
    {VOR, 0x1A30, MAKER_33_NLPS},
    {VOR, 0x1A31, MAKER_33_NLPS},
    {VOR, 0x1A32, MAKER_33_NLPS},
    {VOR, 0x1A40, MAKER_CYPRESS},
    {VOR, 0x1A41, MAKER_CYPRESS},
    {VOR, 0x1A50, MAKER_34},
    {VOR, 0x1A51, MAKER_34},
    {VOR, 0x1A60, MAKER_15_SCTSM},
    {VOR, 0x1A61, MAKER_15_SCTSM},
    {VOR, 0x1A70, MAKER_14_NDMA},
    {VOR, 0x1A71, MAKER_14_NDMA},
    {VOR, 0x1A80, MAKER_11},
    {VOR, 0x1A81, MAKER_11},
    {VOR, 0x1A90, MAKER_ASMEDIA_NVME},
    {VOR, 0x1A91, MAKER_ASMEDIA_NVME},
    // The maker: products with a profile of their own
    {VOR, 0x1AA0, NO_PASSTHROUGH.tur(5).scsi(RW_6_10 | Q_NVPD | Q_NLP | Q_NRSUPOP | Q_PRESCSI2 | MAKER).mxfer(122880)},
    {VOR, 0x1AA1,
     quirk_Profile(ATA_PASSTHROUGH_TI)
         .tur(14)
         .scsi(Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(A_NDMA | A_ATA28 | A_NOMMPIO)
         .mptxfer(65536)},
    {VOR, 0x1AA2, quirk_Profile(ATA_PASSTHROUGH_NEC).scsi(MAKER)},
    {VOR, 0x1AA3,
     quirk_Profile(NVME_PASSTHROUGH_REALTEK)
         .tur(34)
         .scsi(RW_ALL | Q_NLP | Q_NLPS | Q_NMSP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(A_TSPIU | A_SPIO | A_NOMMPIO | A_PEMUNV)
         .mptxfer(4096)
         .mptlength(262144)},
    {VOR, 0x1AA4,
     SAT.tur_Value_Only(2)
         .scsi(Q_UNA | RW_10_16 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(524288)},
    {VOR, 0x1AA5,
     SAT.tur_Value_Only(12)
         .scsi(RW_10_12_16 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(209920)
         .ata(RS_RSTD | A_TSPIU | A_CHK | A_SPIO)
         .mptxfer(512)},
    {VOR, 0x1AA6,
     SAT.tur(13)
         .scsi(RW_10_12_16 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(82944)
         .ata(RS_RSTD | A_TSPIU | A_CHK | A_SPIO)
         .mptxfer(8192)},
    // The maker: 42 more SAT bridges, each qualified with a profile of its own
    {VOR, 0x1B01,
     SAT.tur(6).scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER).mxfer(524288).ata(RS_RSTD | A_CHK).mptxfer(130560)},
    {VOR, 0x1B02,
     SAT.tur(8).scsi(RW_10_16 | Q_NLP | Q_NRSUPOP | MAKER).mxfer(524288).ata(RS_RSTD | A_TSPIU).mptxfer(130560)},
    {VOR, 0x1B03,
     SAT.tur(9)
         .scsi(Q_UNA | Q_RW10 | Q_NVPD | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {VOR, 0x1B04,
     SAT.tur(10)
         .scsi(RW_6_10_16 | Q_NLP | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(131072)},
    {VOR, 0x1B05,
     SAT.tur(11)
         .scsi(RW_10_12_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK)
         .mptxfer(524288)},
    {VOR, 0x1B06,
     SAT.tur(12)
         .scsi(Q_UNA | RW_10_16 | Q_NLPS | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK)
         .mptxfer(130560)},
    {VOR, 0x1B07,
     SAT.tur(13)
         .scsi(Q_RW10 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(A_NDMA | A_ATA28)
         .mptxfer(65536)},
    {VOR, 0x1B08,
     SAT.tur(14)
         .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B09,
     SAT.tur(15)
         .scsi(RW_ALL | Q_NLP | Q_SUPSOP | Q_REPALLOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_FDMA)
         .mptxfer(524288)},
    {VOR, 0x1B0A,
     SAT.tur(16)
         .scsi(RW_10_16 | Q_NVPD | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU)
         .mptxfer(65024)},
    {VOR, 0x1B0B,
     SAT.tur(17)
         .scsi(Q_UNA | Q_RW10 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {VOR, 0x1B0C,
     SAT.tur(31)
         .scsi(RW_10_16 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(122880)
         .ata(RS_RSTD | A_SPIO)
         .mptxfer(8192)},
    {VOR, 0x1B0D,
     SAT.tur(33)
         .scsi(RW_6_10_16 | Q_NMP | Q_NLPS | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B0E,
     SAT.tur(34)
         .scsi(RW_ALL | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B0F,
     SAT.tur(33)
         .scsi(Q_UNA | RW_6_10_16 | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK)
         .mptxfer(130560)},
    {VOR, 0x1B10,
     SAT.tur(34)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NLPS | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B11,
     SAT.tur(15)
         .scsi(Q_UNA | RW_10_12 | Q_NVPD | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(A_SCTSM | RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {VOR, 0x1B12,
     SAT.tur(14)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(122880)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(122880)},
    {VOR, 0x1B13,
     SAT.tur(13)
         .scsi(RW_10_12_16 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(122880)
         .ata(RS_RSTD | A_TSPIU | A_CHK | A_SPIO)
         .mptxfer(1024)},
    {VOR, 0x1B14,
     SAT.tur(12)
         .scsi(Q_RW10 | Q_NLP | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(RS_RSTD | A_CHK | A_SPIO)
         .mptxfer(65536)},
    {VOR, 0x1B15,
     SAT.tur(11)
         .scsi(Q_UNA | RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(A_CHK | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B16,
     SAT.tur(10)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU)
         .mptxfer(524288)},
    {VOR, 0x1B17,
     SAT.tur(9).scsi(RW_6_10 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER).mxfer(65536).ata(A_NDMA).mptxfer(65536)},
    {VOR, 0x1B18,
     SAT.tur(8)
         .scsi(Q_UNA | RW_10_16 | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK)
         .mptxfer(131072)},
    {VOR, 0x1B19,
     SAT.tur(6).scsi(RW_ALL | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER).mxfer(65536).ata(A_NDMA | A_ATA28).mptxfer(512)},
    {VOR, 0x1B1A,
     SAT.tur(16)
         .scsi(Q_UNA | RW_10_16 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(524288)},
    {VOR, 0x1B1B,
     SAT.tur(17)
         .scsi(RW_10_16 | Q_NLP | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU)
         .mptxfer(130560)},
    {VOR, 0x1B1C,
     SAT.tur(31)
         .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B1D,
     SAT.tur(33)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_FDMA)
         .mptxfer(130560)},
    {VOR, 0x1B1E,
     SAT.tur(34)
         .scsi(Q_UNA | RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(130560)},
    {VOR, 0x1B1F,
     SAT.tur(15)
         .scsi(RW_10_12_16 | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(A_SCTSM | RS_RSTD | A_CHK)
         .mptxfer(524288)},
    {VOR, 0x1B20,
     SAT.tur(14)
         .scsi(Q_UNA | RW_10_12 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(A_TSPIU | A_CHK | A_NDMA)
         .mptxfer(65536)},
    {VOR, 0x1B21,
     SAT.tur(13)
         .scsi(RW_6_10_16 | Q_NLP | Q_SUPSOP | Q_REPALLOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_FDMA | A_TPID)
         .mptxfer(524288)},
    {VOR, 0x1B22,
     SAT.tur(10)
         .scsi(Q_UNA | RW_ALL | Q_NVPD | Q_NLPS | Q_NMSP | Q_SUPSOP | Q_REPALLOP | Q_SECPROT | MAKER)
         .mxfer(65536)
         .ata(A_TSPIU | A_CHK)
         .mptxfer(65536)},
    {VOR, 0x1B23,
     SAT.tur(12)
         .scsi(RW_10_16 | Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(65024)},
    {VOR, 0x1B24,
     SAT.tur(6)
         .scsi(Q_NVPD | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(A_NDMA | A_ATA28 | A_SPIO)
         .mptxfer(65536)},
    // ... of which six keep TEST UNIT READY after failures off
    {VOR, 0x1B25,
     SAT.tur_Value_Only(3)
         .scsi(Q_RW10 | Q_NVPD | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(65536)
         .ata(RS_RSTD | A_TSPIU)
         .mptxfer(65536)},
    {VOR, 0x1B26,
     SAT.tur_Value_Only(11)
         .scsi(RW_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK)
         .mptxfer(130560)},
    {VOR, 0x1B27,
     SAT.tur_Value_Only(12)
         .scsi(RW_10_12_16 | Q_NLPS | Q_NMSP | Q_NRSUPOP | MAKER)
         .mxfer(122880)
         .ata(RS_RSTD | A_TSPIU | A_CHK | A_SPIO)
         .mptxfer(512)},
    {VOR, 0x1B28,
     SAT.tur_Value_Only(13)
         .scsi(Q_UNA | RW_10_16 | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TSPIU | A_CHK)
         .mptxfer(524288)},
    {VOR, 0x1B29,
     SAT.tur_Value_Only(14)
         .scsi(RW_6_10_16 | Q_NMP | Q_NLP | Q_NRSUPOP | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_TPID)
         .mptxfer(131072)},
    {VOR, 0x1B2A,
     SAT.tur_Value_Only(33)
         .scsi(RW_ALL | Q_NLPS | Q_NRSUPOP | Q_SECPROT | MAKER)
         .mxfer(524288)
         .ata(RS_RSTD | A_CHK | A_TPID)
         .mptxfer(130560)},
};
} // namespace

// Walks the table row by row and returns a pointer to the matching row, or null. The row belongs
// to the table, so the caller must neither free nor change it. For example, the maker's vendor ID
// with 0x1A11 gives the MAKER_34_UNA row, while the same vendor ID with Pruva's 0x6001 gives null.
// The default profile is never returned from here; it has to be fetched with
// get_Maker_USB_Default_Profile().
const quirkEntry* find_Maker_USB_Quirk_Entry(uint32_t vendorId, uint32_t productId)
{
    // The reference is needed, not just cheaper: with a copy as loop variable, the address
    // returned below would point to an object that is gone once the function returns.
    for (const quirkEntry& entry : MAKER_USB_QUIRKS)
    {
        // Both IDs have to match, because a product ID has a meaning only under its vendor.
        if (entry.vendorId == vendorId && entry.productId == productId)
        {
            // Points into a table with static storage, so it stays valid for the rest of the
            // program.
            return &entry;
        }
    }
    // Covers an unlisted product as well as a vendor that has no rows here; the caller has to tell
    // the two apart by the vendor ID before it applies a default.
    return nullptr;
}

// Kept apart from the lookup so that a caller can tell a real row from the fallback. It takes no
// IDs and checks none: whether the vendor is one that should get the default is for the caller to
// decide. The reference is to a constant with static storage, so it can be kept without copying.
const quirkProfile& get_Maker_USB_Default_Profile(void)
{
    return DEFAULT_PROFILE;
}
