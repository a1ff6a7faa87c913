union {
sphere {
<0,0,0>, 1
translate <0,0,0>
pigment { rgb <1,0,0> }
}
}
cylinder {
<0,0,0>, <0,1,0>, 0.5
pigment { rgb <0,0,1> }
}
}
sphere {
<0,0,0>, 2
translate <1,0,0>
pigment { rgb <1,0,0> }
}
}
sphere {
<0,0,0>, 3
translate <2,0,0>
pigment { rgb <0,1,0> }
}
}
cylinder {
<1,0,0>, <1,1,0>, 0.5
pigment { rgb <1,0,0> }
}
}
}
