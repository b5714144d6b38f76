import socket, struct, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(float(sys.argv[2]))
s.connect("/tmp/.X11-unix/X" + sys.argv[1])
cred = s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i"))
if struct.unpack("3i", cred)[0] != int(sys.argv[3]):
    sys.exit(1)
s.sendall(b"l\0\x0b\0\0\0\0\0\0\0\0\0")
sys.exit(0 if s.recv(1) else 1)
