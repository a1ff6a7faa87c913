union {
cylinder {
<1,0,0>, <1,0,2>, a
pigment { rgb <1,1,1> }
}
}
cylinder {
<1,1,1>, <1,3,1>, b
pigment { rgb <1,1,1> }
}
}
cylinder {
<1,3,1>, <1,1,1>, c
pigment { rgb <1,1,1> }
}
}
cylinder {
<2,2,2>, <2,2,2>, r
pigment { rgb <1,1,1> }
}
}
cylinder {
<0,0,0>, <1,0,0>, d
pigment { rgb <1,1,1> }
}
}
cylinder {
<0,0,0>, <-1,0,0>, e
pigment { rgb <1,1,1> }
}
}
}
