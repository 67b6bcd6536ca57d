#pragma once

// Responsibility: ends the handling of one datagram whose next field cannot be
// read (it runs past the end, or its form is one the program does not read).
// Thrown by DatagramReader, caught where a datagram's handling begins.
class DatagramUnreadable
{
};
