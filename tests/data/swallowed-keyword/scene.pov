union {
sphere {
<0,0,0>, 1
translate <1,0,0>
pigment { rgb <1,0,0> }
}
sphere {
<0,0,0>, 2
translate <2,0,0>
pigment { rgb <0,1,0> }
}
}
// a hemisphere
<0,0,0>, 3
translate <3,0,0>
pigment { rgb <0,0,1> }
}
}
Sphere {
<0,0,0>, 4
}
