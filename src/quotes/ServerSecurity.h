// How a connection to the agency's server is kept private: the TLS mode asked of libpq, from what
// the user named, what the service file names and where the server is.
#pragma once

#include <QString>

struct ServerLocation;

struct ServerSecurity {
    QString SslMode;     // for libpq; empty leaves libpq's own (prefer), only on this computer
    QString SslRootCert; // the authority's file, "system" for the system's authorities, or empty
    // A Unix socket or a loopback address: no network to cross, so TLS is not required.
    bool OnThisComputer = false;

    // The server is known to be the agency's own: its certificate and name are checked, or
    // there is no network between.
    bool IdentityVerified() const {
        return OnThisComputer || SslMode == QLatin1String("verify-full");
    }
    bool SystemAuthorities() const { return SslRootCert == QLatin1String("system"); }
};

// True for a host list (libpq's, comma-separated) whose every host is a socket folder, an
// abstract socket, localhost or a loopback address, judged from the text alone; an empty host
// is libpq's default, this computer's socket (or localhost).
bool HostOnThisComputer(const QString& hosts);

// The security of a connection to `where`, with the version of the libpq that makes it
// (PQlibVersion's number; 0 when unknown). Over a network TLS is always required: a mode that
// would allow the clear (disable, allow, prefer) counts as no mode named. With no mode named,
// a named authority gives verify-full; without one, libpq 16 and later checks the server
// against the system's authorities (verify-full), an older one only requires TLS.
ServerSecurity SecurityFor(const ServerLocation& where, int libpqVersion);

// PQlibVersion of the libpq that Qt's PostgreSQL driver loads (loading the driver if need be);
// 0 when the driver or library isn't there.
int LibpqVersion();
// libpq's first version that checks a server against the system's authorities.
constexpr int SystemAuthoritiesVersion = 160000;
