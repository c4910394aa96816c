#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scanners/zukhw/cups_config.h"
#include "tests/zukhw/test_machine.h"

namespace {

using testing::IsSupersetOf;

const std::string kQueues =
    "etc/cups/printers.conf:\n"
    "\t# Printer configuration file\n"
    "\tNextPrinterId 3\n"
    "\t<Printer office>\n"
    "\tInfo Office \\#1\n"
    "\tLocation 2nd floor\n"
    "\tMakeModel HP LaserJet 4\n"
    "\tDeviceURI socket://printer.example:9100\n"
    "\tState Stopped\n"
    "\tAccepting No\n"
    "\tShared Yes\n"
    "\t</Printer>\n"
    "\t<DefaultPrinter desk>\n"
    "\tDeviceURI usb://Maker/Ink%20Jet?serial=XY9\n"
    "\tState Idle\n"
    "\tAccepting Yes\n"
    "\tShared No\n"
    "\t</DefaultPrinter>\n";

TEST(Printer, ReportsQueuesByName) {
    TestMachine machine(kQueues);
    const std::vector<Fields> printers = collectInstances(*machine, "Printer");
    ASSERT_EQ(2U, printers.size());
    EXPECT_EQ((Fields{{"Name", "desk"},
                      {"DeviceUri", "usb://Maker/Ink%20Jet?serial=XY9"},
                      {"Connection", "USB"},
                      {"Default", "true"},
                      {"Shared", "false"},
                      {"State", "Idle"},
                      {"AcceptingJobs", "true"}}),
              printers[0]);
    EXPECT_EQ((Fields{{"Name", "office"},
                      {"Description", "Office #1"},
                      {"Location", "2nd floor"},
                      {"DeviceUri", "socket://printer.example:9100"},
                      {"Connection", "Network"},
                      {"Driver", "HP LaserJet 4"},
                      {"Default", "false"},
                      {"Shared", "true"},
                      {"State", "Stopped"},
                      {"AcceptingJobs", "false"},
                      {"Server", "printer.example"}}),
              printers[1]);
}

TEST(Printer, ReadsThePrinterDescription) {
    TestMachine machine(
        kQueues +
        "etc/cups/ppd/desk.ppd:\n\t*PPD-Adobe: \"4.3\"\n\t*Manufacturer: \"Maker\"\n"
        "\t*ModelName: \"Ink Jet\"\n\t*NickName: \"Maker Ink Jet, driverless\"\n\t*ColorDevice: True\n"
        "\t*DefaultResolution: 600dpi\n\t*DefaultDuplex: DuplexNoTumble\n");
    const Fields fields = collectInstances(*machine, "Printer").at(0);
    EXPECT_THAT(fields, IsSupersetOf(Fields{{"Manufacturer", "Maker"},
                                            {"Model", "Ink Jet"},
                                            {"Driver", "Maker Ink Jet, driverless"},
                                            {"Resolution", "600dpi"},
                                            {"Color", "true"},
                                            {"Duplex", "true"}}));
}

TEST(Printer, FollowsNoQueueOutOfTheFolder) {
    TestMachine machine(
        "etc/cups/printers.conf:\n\t<Printer ../../secret>\n\t</Printer>\nsecret.ppd:\n\t*ModelName: "
        "\"Secret\"\n");
    EXPECT_EQ(0U, collectOne(machine, "Printer").count("Model"));
}

TEST(Printer, ReportsAClassWithItsMembers) {
    TestMachine machine(
        "etc/cups/classes.conf:\n\t<Class all>\n\tState Idle\n\tPrinter office\n\tPrinter "
        "desk\n\t</Class>\n");
    const Fields fields = collectOne(machine, "Printer");
    EXPECT_EQ("Class", fields.at("Connection"));
    EXPECT_EQ("office; desk", fields.at("Members"));
}

const std::string kUsbPrinter =
    "sys/bus/usb/devices/1-4/idVendor: 04f9\nsys/bus/usb/devices/1-4/idProduct: 0033\n"
    "sys/bus/usb/devices/1-4/product: Ink Jet\nsys/bus/usb/devices/1-4/serial: XY9\n"
    "sys/bus/usb/devices/1-4:1.0/bInterfaceClass: 07\n";

TEST(Printer, ReportsAUsbPrinterWithoutAQueue) {
    TestMachine machine(kUsbPrinter);
    EXPECT_EQ((Fields{{"Name", "Ink Jet"},
                      {"Connection", "USB"},
                      {"Model", "Ink Jet"},
                      {"State", "NotConfigured"},
                      {"VendorId", "04f9"},
                      {"ProductId", "0033"},
                      {"SerialNumber", "XY9"}}),
              collectOne(machine, "Printer"));
}

TEST(Printer, ReportsAUsbPrinterWithAQueueOnce) {
    TestMachine machine(kQueues + kUsbPrinter);
    EXPECT_EQ(2U, collectInstances(*machine, "Printer").size());
}

TEST(Printer, KnowsConnectionsByTheirScheme) {
    const std::pair<const char*, const char*> kCases[] = {
        {"usb://HP/X?serial=1", "USB"},
        {"hp:/usb/HP?serial=1", "USB"},
        {"hp:/net/HP?ip=10.0.0.2", "Network"},
        {"parallel:/dev/lp0", "Parallel"},
        {"serial:/dev/ttyS0", "Serial"},
        {"file:///dev/null", "File"},
        {"ipps://host/ipp/print", "Network"},
        {"dnssd://X._ipp._tcp.local/", "Network"},
        {"cups-pdf:/", ""},
    };
    for (const auto& [uri, connection] : kCases) {
        TestMachine machine(std::string("etc/cups/printers.conf:\n\t<Printer p>\n\tDeviceURI ") + uri +
                            "\n\t</Printer>\n");
        Fields fields = collectOne(machine, "Printer");
        EXPECT_EQ(connection, fields["Connection"]) << uri;
    }
}

TEST(CupsConfig, TakesPasswordsOutOfAddresses) {
    const std::pair<const char*, const char*> kCases[] = {
        {"smb://user:secret@server/queue", "smb://user@server/queue"},
        {"smb://user:se@cret@server/queue", "smb://user@server/queue"},
        {"ipp://user@server/queue", "ipp://user@server/queue"},
        {"socket://server:9100", "socket://server:9100"},
        {"ipp://server/a:b@c", "ipp://server/a:b@c"},
        {"usb:/dev/usb/lp0", "usb:/dev/usb/lp0"},
        {"", ""},
    };
    for (const auto& [uri, expected] : kCases) EXPECT_EQ(expected, withoutPassword(uri)) << uri;
}

TEST(CupsConfig, ReadsNothingOutsideOfQueues) {
    EXPECT_TRUE(parseCupsConfig("Info nothing\n<Policy default>\nInfo no\n</Policy>\n<Printer >\n<Printer\n")
                    .empty());
}

TEST(CupsConfig, KeepsAQueueThatTheFileBreaksOffIn) {
    const std::vector<PrintQueue> queues = parseCupsConfig("<Printer a>\nInfo x\\");
    ASSERT_EQ(1U, queues.size());
    EXPECT_EQ("x\\", queues[0].info);
}

}  // namespace
