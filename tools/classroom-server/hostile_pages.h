// The hostile set: pages that ask of the client's browser what a careless
// or malicious server might (downloads under dangerous names, a 2 GB
// download, script dialogs in a loop, a hundred windows, links to local
// files and other programs, print() in a loop), and plain pages to find
// text in, to print and to choose a file on. Served under /hostile/.
#pragma once

namespace httplib {
class Server;
}

namespace classroom {

void AddHostilePages(httplib::Server& server);

}  // namespace classroom
