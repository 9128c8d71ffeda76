// The printers of the common features: one Get Features each, its dword 0 printed field by field.
#include "nvme_operations.h"

#include <initializer_list>

#include "nvme/nvme_ops_internal.h"
#include "nvme/nvme_ops_names.h"
#include "output_sink.h"

using namespace nvme_ops;

namespace
{
// Prints NVMe features by fetching dword 0 with Get Features and splitting it into labelled bit
// fields. Features that are plain lists of fields are described in the LAYOUTS table and share
// print_Layout, so the public functions for them only pass on an identifier. Write atomicity and
// temperature have printers of their own because their output depends on a bit or takes several
// requests. nvme_Print_Feature_Details chooses among all of these by identifier, and the host
// memory buffer printer joins them there.
enum fieldKind
{
    FIELD_HEX2,
    FIELD_HEX4,
    FIELD_ENABLED,
};

// Describes one bit field of dword 0 and how its value is shown.
struct featureField
{
    const char* label; // with its separating tabs
    unsigned shift;
    // Applied after the shift, so it is written right-aligned: 0x7 for a three-bit field wherever
    // that field sits.
    uint32_t mask;
    fieldKind kind;
};

// A feature with more fields needs this raised. The arbitration row already fills all four.
constexpr size_t MAX_FIELDS = 4;

// Ties a feature identifier to its title and fields. Entries a row leaves out are
// zero-initialized, which supplies the null label that ends a shorter list.
struct featureLayout
{
    uint8_t identifier;
    const char* title;
    featureField fields[MAX_FIELDS]; // a null label ends the list
};

// Fields print in the order listed, here from the high bits down. A new plain feature needs a row
// here to be reachable through nvme_Print_Feature_Details.
const featureLayout LAYOUTS[] = {
    {FEATURE_ARBITRATION,
     "\n\tArbitration & Command Processing Feature",
     {{"Hi  Priority Weight (HPW) :\t\t", 24, 0xFF, FIELD_HEX2},
      {"Med Priority Weight (MPW) :\t\t", 16, 0xFF, FIELD_HEX2},
      {"Low Priority Weight (LPW) :\t\t", 8, 0xFF, FIELD_HEX2},
      {"Arbitration Burst    (AB) :\t\t", 0, 0x7, FIELD_HEX2}}},
    {FEATURE_POWER_MANAGEMENT,
     "\n\tPower Management Feature Details",
     {{"Workload Hint  (WH) :\t\t", 5, 0x7, FIELD_HEX2}, {"Power State    (PS) :\t\t", 0, 0x1F, FIELD_HEX2}}},
    {FEATURE_ERROR_RECOVERY,
     "\n\tError Recovery Feature Details",
     {{"Deallocated Logical Block Error (DULBE) :\t\t", 16, 0x1, FIELD_ENABLED},
      {"Time Limited Error Recovery     (TLER)  :\t\t", 0, 0xFFFF, FIELD_HEX4}}},
    {FEATURE_VOLATILE_WRITE_CACHE,
     "\n\tVolatile Write Cache Feature Details",
     {{"Volatile Write Cache (WCE) :\t\t", 0, 0x1, FIELD_ENABLED}}},
    {FEATURE_NUMBER_OF_QUEUES,
     "\n\tNumber of Queues Feature Details",
     {{"# of I/O Completion Queues Requested (NCQR)  :\t\t", 16, 0xFFFF, FIELD_HEX4},
      {"# of I/O Submission Queues Requested (NSQR)  :\t\t", 0, 0xFFFF, FIELD_HEX4}}},
    {FEATURE_INTERRUPT_COALESCING,
     "\n\tInterrupt Coalescing Feature Details",
     {{"Aggregation Time     (TIME)  :\t\t", 8, 0xFF, FIELD_HEX2},
      {"Aggregation Threshold (THR)  :\t\t", 0, 0xFF, FIELD_HEX2}}},
    {FEATURE_INTERRUPT_VECTOR_CONFIG,
     "\n\tInterrupt Vector Configuration Feature Details",
     {{"Coalescing Disable (CD) :\t", 16, 0x1, FIELD_ENABLED}, {"Interrupt Vector   (IV) :\t", 0, 0xFF, FIELD_HEX2}}},
    {FEATURE_ASYNC_EVENT_CONFIG,
     "\n\tAsync Event Configuration",
     {{"Firmware Activation Notices     :\t", 9, 0x1, FIELD_ENABLED},
      {"Namespace Attribute Notices     :\t", 8, 0x1, FIELD_ENABLED},
      {"SMART/Health Critical Warnings  :\t", 0, 0xFF, FIELD_HEX2}}},
};

// Searches the table from the start and returns a pointer into it, valid for the whole run, or
// null when the identifier has no row.
const featureLayout* layout_Of(uint8_t identifier)
{
    for (const featureLayout& layout : LAYOUTS)
        if (layout.identifier == identifier)
            return &layout;
    return nullptr;
}

// The identifier must have a row in LAYOUTS, as the layout is used without a further test. The
// fixed callers below name listed features, and nvme_Print_Feature_Details checks first.
eReturnValues print_Layout(tDevice* device, uint8_t identifier, uint8_t select)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    const featureLayout* layout = layout_Of(identifier);
    uint32_t dw0 = 0;
    // The request comes before the title, so a feature the drive refuses prints nothing and only
    // its status is returned.
    const eReturnValues result = get_Feature(device, identifier, select, 0, &dw0);
    if (result != SUCCESS)
        return result;
    print_Feature_Title(layout->title);
    for (const featureField& field : layout->fields)
    {
        // Ends short lists; a row with all four fields filled has no null label and ends with the
        // array.
        if (field.label == nullptr)
            break;
        // For arbitration, a dword 0 of 0x04030207 yields 0x04, 0x03 and 0x02 for the high, medium
        // and low weights and 0x07 for the burst.
        const uint32_t value = (dw0 >> field.shift) & field.mask;
        switch (field.kind)
        {
        case FIELD_HEX2:
            drev_printf("%s0x%02X\n", field.label, value);
            break;
        case FIELD_HEX4:
            drev_printf("%s0x%04X\n", field.label, value);
            break;
        case FIELD_ENABLED:
            drev_printf("%s%s\n", field.label, enabled_Text(value != 0));
            break;
        }
    }
    return SUCCESS;
}
} // namespace

eReturnValues nvme_Print_Arbitration_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_ARBITRATION, select);
}

eReturnValues nvme_Print_PM_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_POWER_MANAGEMENT, select);
}

eReturnValues nvme_Print_Error_Recovery_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_ERROR_RECOVERY, select);
}

eReturnValues nvme_Print_WCE_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_VOLATILE_WRITE_CACHE, select);
}

// The two counts are shown raw. NVMe counts them from zero, so 0x0007 stands for eight queues.
eReturnValues nvme_Print_NumberOfQueues_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_NUMBER_OF_QUEUES, select);
}

eReturnValues nvme_Print_Intr_Coalescing_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_INTERRUPT_COALESCING, select);
}

eReturnValues nvme_Print_Intr_Config_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_INTERRUPT_VECTOR_CONFIG, select);
}

eReturnValues nvme_Print_Async_Config_Feature_Details(tDevice* device, uint8_t select)
{
    return print_Layout(device, FEATURE_ASYNC_EVENT_CONFIG, select);
}

// Kept out of the table because the closing sentence depends on the bit's value, which a
// featureField cannot express.
eReturnValues nvme_Print_Write_Atomicity_Feature_Details(tDevice* device, uint8_t select)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    uint32_t dw0 = 0;
    const eReturnValues result = get_Feature(device, FEATURE_WRITE_ATOMICITY, select, 0, &dw0);
    if (result != SUCCESS)
        return result;
    print_Feature_Title("\n\tWrite Atomicity Normal Feature Details");
    const bool disableNormal = (dw0 & 0x1) != 0;
    // "Enabled" here refers to the disable bit, so it means that the normal guarantees are
    // switched off.
    drev_printf("Disable Normal (DN) :\t%s\n\n", enabled_Text(disableNormal));
    if (disableNormal)
    {
        drev_printf(" Host specifies that AWUN & NAWUN are not required\n");
        drev_printf(" & controller shall only honor AWUPF & NAWUPF\n");
    }
    else
    {
        drev_printf("Controller honors AWUN, NAWUN, AWUPF & NAWUPF\n");
    }
    return SUCCESS;
}

// Asks for every pairing of sensor and threshold kind, with sensor 0 standing for the composite
// temperature. The title is printed before the first request and so appears even if no request
// succeeds.
eReturnValues nvme_Print_Temperature_Feature_Details(tDevice* device, uint8_t select)
{
    const eReturnValues gate = nvme_Drive_Check(device);
    if (gate != SUCCESS)
        return gate;
    print_Feature_Title("\n\tTemperature Threshold Feature");
    eReturnValues result = UNKNOWN;
    for (uint32_t sensor = 0; sensor <= TEMPERATURE_SENSORS; ++sensor)
    {
        for (bool under : {false, true})
        {
            // The shift binds tighter than the OR, so the sensor number is moved into place before
            // the under-threshold flag is added. Each pairing thus makes a different request
            // value.
            const uint32_t value = sensor << TEMPERATURE_SENSOR_SHIFT | (under ? TEMPERATURE_UNDER_THRESHOLD : 0);
            uint32_t dw0 = 0;
            result = get_Feature(device, FEATURE_TEMPERATURE_THRESHOLD, select, value, &dw0);
            // A refused pairing is skipped without a message, since a drive need not have every
            // sensor.
            if (result != SUCCESS)
                continue;
            // Only the low 16 bits hold the threshold. It is shown raw, in kelvins: 0x0157 is 343
            // K, about 70 degrees Celsius.
            const uint32_t threshold = dw0 & 0xFFFF;
            // "Over " carries a trailing blank to match the width of "Under" and keep the lines
            // aligned.
            const char* kind = under ? "Under" : "Over ";
            if (sensor == 0)
                drev_printf("Composite Temperature : \t0x%04X\t%s Temp. Threshold\n", threshold, kind);
            else
                drev_printf("Temperature Sensor %u  : \t0x%04X\t%s Temp. Threshold\n", sensor, threshold, kind);
        }
    }
    return result;
}

// Special printers are matched first and the table is tried for the rest, so a new feature with
// its own printer needs a case here.
eReturnValues nvme_Print_Feature_Details(tDevice* device, uint8_t featureIdentifier, uint8_t select)
{
    switch (featureIdentifier)
    {
    case FEATURE_TEMPERATURE_THRESHOLD:
        return nvme_Print_Temperature_Feature_Details(device, select);
    case FEATURE_WRITE_ATOMICITY:
        return nvme_Print_Write_Atomicity_Feature_Details(device, select);
    case FEATURE_HOST_MEMORY_BUFFER:
        return nvme_Print_HMB_Feature_Info(device, select);
    default:
        // Looking the row up first meets print_Layout's precondition; an identifier without a row
        // returns NOT_SUPPORTED with no request sent to the drive.
        if (layout_Of(featureIdentifier) != nullptr)
            return print_Layout(device, featureIdentifier, select);
        return NOT_SUPPORTED;
    }
}
