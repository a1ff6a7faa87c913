union {
cone {
<0,0,0>, 1, <0,2,0>, 0
pigment { rgb <1,0,0> }
}
}
sphere {
<0,0,0>, 0.5 }
translate <1,1,1>
pigment { rgb <1,0,0> }
}
}
sphere {
<0,0,0>, 0.5}
translate <2,2,2>
pigment { rgb <1,0,0> }
}
}
sphere {
 <0,0,0>, 9
 translate <7,7,7>
pigment { rgb <1,0,0> }
}
}
cylinder {
<1,2,3>, <4,5
pigment { rgb <1,0,0> }
}
}
