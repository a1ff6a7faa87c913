#declare R1 = 0.5;
union {
}
