#pragma once

#include <string>
#include <string_view>
#include <vector>

// A queue or a class of queues as the print server keeps it in printers.conf and classes.conf. Texts are
// empty when nothing is set.
struct PrintQueue {
    std::string name;
    bool isClass = false;
    bool isDefault = false;
    std::string info, location, makeModel, deviceUri;
    std::string state;              // "Idle" or "Stopped"
    std::string accepting, shared;  // "Yes" or "No"
    std::vector<std::string> members;
};

// The queues in a file of that form, in its order. Lines outside of queues, and what is not understood, are
// passed over; a queue that the file breaks off in is kept as far as it goes.
std::vector<PrintQueue> parseCupsConfig(std::string_view text);

// The address without the password that may stand in it: "smb://user:secret@server/queue" has one.
std::string withoutPassword(const std::string& uri);
