#!/usr/bin/python3
"""Serves one folder read-only over FTP to one account, so that boards can
fetch firmware images from the operator's machine (the console's "Default
FTP"). Installed beside the console as "ftpserver".

    ftpserver ADDRESS PORT USER FOLDER

The password is the first line of standard input, never an argument, so it
shows in no process list. The account may list and fetch, nothing else; no
other account (anonymous neither) is served. The server ends with the
console that started it.

Exit codes: 2 wrong arguments or no password, 3 cannot listen on the
address and port for another reason, 4 the folder cannot be served, 5
python3-pyftpdlib is missing, 6 the port needs privileges, 7 the port is in
use, 8 the address is not one of this machine's.
"""
import ctypes
import errno
import ipaddress
import logging
import os
import signal
import sys

BAD_ARGUMENTS, CANNOT_LISTEN, BAD_FOLDER, NO_LIBRARY = 2, 3, 4, 5
LISTEN_FAILURES = {errno.EACCES: 6, errno.EPERM: 6, errno.EADDRINUSE: 7, errno.EADDRNOTAVAIL: 8}
READ_ONLY = "elr"  # change folder, list, retrieve
PR_SET_PDEATHSIG = 1


def die_with_parent():
    """Best effort: a console that goes away takes its server along."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    except (OSError, AttributeError):
        pass


def parse(argv):
    if len(argv) != 5:
        return None
    address, port_text, user, folder = argv[1:]
    try:
        ipaddress.IPv4Address(address)
        port = int(port_text, 10)
    except ValueError:
        return None
    if not 1 <= port <= 65535 or not user or not folder:
        return None
    return address, port, user, folder


def listen_errno(error):
    """The errno of a failed bind; pyftpdlib wraps the socket's own error."""
    while error.errno is None and error.args and isinstance(error.args[0], OSError):
        error = error.args[0]
    return error.errno


def main(argv):
    die_with_parent()
    args = parse(argv)
    password = sys.stdin.readline().rstrip("\r\n")
    if args is None or not password:
        sys.stderr.write(__doc__)
        return BAD_ARGUMENTS
    address, port, user, folder = args
    if not os.path.isabs(folder) or not os.path.isdir(folder) or not os.access(folder, os.R_OK | os.X_OK):
        sys.stderr.write("ftpserver: cannot serve %s\n" % folder)
        return BAD_FOLDER
    try:
        from pyftpdlib.authorizers import DummyAuthorizer
        from pyftpdlib.handlers import FTPHandler
        from pyftpdlib.servers import FTPServer
    except ImportError:
        sys.stderr.write("ftpserver: python3-pyftpdlib is not installed\n")
        return NO_LIBRARY

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm=READ_ONLY)
    password = None

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.banner = "firmware images"
    # Commands only, no passwords: pyftpdlib masks PASS in its own lines.
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    try:
        server = FTPServer((address, port), Handler)
    except OSError as e:
        sys.stderr.write("ftpserver: cannot listen on %s:%d: %s\n" % (address, port, e))
        return LISTEN_FAILURES.get(listen_errno(e), CANNOT_LISTEN)
    try:
        server.serve_forever(handle_exit=True)
    finally:
        server.close_all()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
